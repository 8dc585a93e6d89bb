#include "Autoplay/AutoPlayer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Stack/BuyTable.h"
#include "Sandforge/Stack/SandTable.h"

namespace Autoplay {

namespace {
// Close enough to the standing spot.
constexpr float kAtSpot = 0.25f;
// Facing the rock: the cosine of the largest angle between the look and the rock.
constexpr float kFacing = 0.985f;
// A tilt small enough that the character turns on the spot rather than walks.
constexpr float kTurnTilt = 0.05f;
// Pushed this far off the spot where it stands, it walks back.
constexpr float kPushedOff = 0.8f;
// Standing this long where something is owed without being served, it steps out and in again.
constexpr double kNoServiceFor = 2.5;
// How far from a station's centre it steps out: beyond the volumes of the stations here.
constexpr float kStepOut = 3.8f;
// Within this of a spot it cannot reach, it stands where it got to.
constexpr float kCloseEnough = 0.7f;
// Moving less than this over kStallSeconds counts as not getting any closer.
constexpr float kStallDistance = 0.05f;
constexpr double kStallSeconds = 0.5;
// Standing at a rock this long without a grain of sand means the rock does not serve it.
constexpr double kNoSandFor = 3.0;


glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }

bool IsFull(const Sandforge::Stackable* stack) {
    return stack == nullptr || stack->CurrentCountStack >= stack->MaxCountStack;
}

int CountOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->CurrentCountStack.Value() : 0; }

int RoomOf(const Sandforge::Stackable* stack) {
    return stack != nullptr ? stack->MaxCountStack.Value() - stack->CurrentCountStack.Value() : 0;
}

bool HasRoom(const Sandforge::Table& table) { return table.Count() < table.MaxCountStack(); }

/// A station on show: bought and in an open zone. One not bought yet is no errand.
template <class T>
const T* OnShow(const Platform::Ref<T>& station) {
    const T* table = station.Get();
    return table != nullptr && table->gameObject().ActiveInHierarchy() ? table : nullptr;
}
}  // namespace

AutoPlayer::AutoPlayer(Platform::Engine& engine)
    : engine_(engine), hand_(engine), walker_(engine, hand_), shopper_(engine, hand_, walker_) {
    frames_ = engine.Ticker().AfterFrame([this] { AfterFrame(); });
}

AutoPlayer::~AutoPlayer() { frames_.Dispose(); }

void AutoPlayer::AfterFrame() {
    if (activity_ == Activity::Starting) {
        if (engine_.GetTime().TimeSinceStart() < kStartDelay) return;
        engine_.GetInput().ClickButton(kStartButton);
        data_ = Sandforge::DataController().GetData();
        FindStations();
        Begin(Activity::Waiting);
        return;
    }
    const Sandforge::Deliver* player = data_ != nullptr ? data_->Player() : nullptr;
    if (player == nullptr) return;
    // Whenever the money covers the next purchase it goes shopping first.
    if (shopper_.Step(*player, data_->Level().money.Value())) {
        shopping_ = true;
        return;
    }
    if (shopping_) {
        // Back from shopping it chooses afresh, from where it stands.
        shopping_ = false;
        Begin(Choose(*player));
    }
    // A new errand takes its first step in the frame the last one ends.
    if (!Do(*player)) {
        Begin(Choose(*player));
        Do(*player);
    }
}

AutoPlayer::Activity AutoPlayer::Choose(const Sandforge::Deliver& player) const {
    const Sandforge::FactoryTable* factory = OnShow(factory_);
    const Sandforge::Table* exit = OnShow(exit_);
    const Sandforge::Table* sell = OnShow(sell_);
    const Sandforge::BuyTable* desk = OnShow(desk_);
    const Sandforge::Stackable* hands = player.HandStack();
    const Sandforge::Stackable* backpack = player.BackpackStack();
    if (factory != nullptr && CountOf(backpack) > 0 && HasRoom(*factory)) return Activity::Feeding;
    if (sell != nullptr && CountOf(hands) > 0 && HasRoom(*sell)) return Activity::Selling;
    if (desk != nullptr && desk->Count() > 0) return Activity::Cashing;
    // A handful ready at the exit is worth the walk; so is any product once no more sand can go in.
    const bool noMoreSand = IsFull(backpack) || (factory != nullptr && !HasRoom(*factory)) || !AnyRockShowsSand();
    if (exit != nullptr && RoomOf(hands) > 0 && exit->Count() > 0 && (exit->Count() >= RoomOf(hands) || noMoreSand)) {
        return Activity::Collecting;
    }
    if (!IsFull(backpack) && AnyRockShowsSand()) return Activity::Mining;
    // Products are on their way: wait for them at the exit.
    if (exit != nullptr && RoomOf(hands) > 0 && factory != nullptr && factory->Count() > 0) return Activity::Collecting;
    return Activity::Waiting;
}

void AutoPlayer::Begin(Activity activity) {
    activity_ = activity;
    atSpot_ = false;
    steppingOut_ = false;
    const Sandforge::Deliver* player = data_ != nullptr ? data_->Player() : nullptr;
    if (player != nullptr) StartWalk(player->transform().Position());
    if (activity == Activity::Mining) {
        rock_.Reset(nullptr);
        shunned_.Reset(nullptr);
        atRock_ = false;
    }
}

bool AutoPlayer::Do(const Sandforge::Deliver& player) {
    const Sandforge::Stackable* hands = player.HandStack();
    const Sandforge::Stackable* backpack = player.BackpackStack();
    switch (activity_) {
        case Activity::Starting:
            return true;
        case Activity::Mining:
            return Mine(player);
        case Activity::Feeding: {
            const Sandforge::FactoryTable* factory = OnShow(factory_);
            if (factory == nullptr) return false;
            const bool stay = CountOf(backpack) > 0 && HasRoom(*factory);
            return StandAt(player, *factory, factory->PointForDeliver(), stay, CountOf(backpack), true);
        }
        case Activity::Collecting: {
            const Sandforge::Table* exit = OnShow(exit_);
            const Sandforge::FactoryTable* factory = OnShow(factory_);
            // Stays while products lie there or are being made.
            if (exit == nullptr) return false;
            const bool coming = exit->Count() > 0 || (factory != nullptr && factory->Count() > 0);
            return StandAt(player, *exit, exit->PointForDeliver(), RoomOf(hands) > 0 && coming, CountOf(hands),
                           exit->Count() > 0);
        }
        case Activity::Selling: {
            const Sandforge::Table* sell = OnShow(sell_);
            return sell != nullptr && StandAt(player, *sell, sell->PointForDeliver(),
                                              CountOf(hands) > 0 && HasRoom(*sell), CountOf(hands), true);
        }
        case Activity::Cashing: {
            const Sandforge::BuyTable* desk = OnShow(desk_);
            return desk != nullptr && StandAt(player, *desk, DeskSpot(), desk->Count() > 0, desk->Count(), true);
        }
        case Activity::Waiting:
            // Nothing to do but wait for the buyers: at the desk, where their cash will lie.
            if (Choose(player) != Activity::Waiting) return false;
            if (const Sandforge::BuyTable* desk = OnShow(desk_)) {
                StandAt(player, *desk, DeskSpot(), true, 0, false);
            } else {
                hand_.Release();
            }
            return true;
    }
    return false;
}

void AutoPlayer::StartWalk(glm::vec3 at) {
    stallFrom_ = at;
    stallSince_ = engine_.GetTime().TimeSinceStart();
}

bool AutoPlayer::Stalled(glm::vec3 at) {
    const double now = engine_.GetTime().TimeSinceStart();
    if (glm::length(Flat(at - stallFrom_)) > kStallDistance) {
        stallFrom_ = at;
        stallSince_ = now;
    }
    return now - stallSince_ > kStallSeconds;
}

bool AutoPlayer::StandAt(const Sandforge::Deliver& player, const Sandforge::Table& station, glm::vec3 spot, bool stay,
                         int served, bool owed) {
    if (!stay) {
        hand_.Release();
        return false;
    }
    const glm::vec3 at = player.transform().Position();
    const double now = engine_.GetTime().TimeSinceStart();
    if (served != servedSeen_ || !owed || !atSpot_) {
        servedSeen_ = served;
        servedAt_ = now;
    }
    // Standing in a station's volume without being served (it was entered while a vacuum
    // zone was being left): step out of the volume and come in again.
    if (now - servedAt_ > kNoServiceFor) {
        const glm::vec3 out = Flat(spot - station.transform().Position());
        stepOut_ = station.transform().Position() +
                   (glm::length(out) > 1e-3f ? glm::normalize(out) : glm::vec3(0.0f, 0.0f, -1.0f)) * kStepOut;
        steppingOut_ = true;
        atSpot_ = false;
        servedAt_ = now;
        StartWalk(at);
    }
    if (steppingOut_) {
        if (!walker_.WalkTo(at, stepOut_, kAtSpot) && !Stalled(at)) return true;
        steppingOut_ = false;
        StartWalk(at);
    }
    if (atSpot_ && glm::length(Flat(spot - at)) > kPushedOff) {
        atSpot_ = false;
        StartWalk(at);
    }
    if (!atSpot_) {
        // Others standing at the spot may keep it from being reached: close by is as good.
        atSpot_ = walker_.WalkTo(at, spot, kAtSpot) || (glm::length(Flat(spot - at)) < kCloseEnough && Stalled(at));
        if (atSpot_) hand_.Release();
    }
    return true;
}

bool AutoPlayer::Mine(const Sandforge::Deliver& player) {
    if (IsFull(player.BackpackStack())) {
        hand_.Release();
        return false;
    }
    const glm::vec3 at = player.transform().Position();
    if (!rock_ || !ShowsSand(*rock_)) ChooseRock(at);
    const Sandforge::SandTable* rock = rock_.Get();
    if (rock == nullptr) {
        hand_.Release();
        return false;
    }
    const double now = engine_.GetTime().TimeSinceStart();
    const int sand = CountOf(player.BackpackStack());
    if (sand != sandSeen_) {
        sandSeen_ = sand;
        lastSand_ = now;
    }
    // No swing brings sand (say the rock's volume was entered before a vacuum zone was left:
    // such a station serves again only when entered anew): try another rock.
    if (atRock_ && now - lastSand_ > kNoSandFor) {
        shunned_ = rock_;
        ChooseRock(at);
        rock = rock_.Get();
        if (rock == nullptr) {
            hand_.Release();
            return false;
        }
    }
    // Once at the spot it stays there: facing the rock may push the character a little. A spot
    // the path cannot reach (another rock in the way) is as good once it stands close by.
    if (!atRock_) {
        const bool close = glm::length(Flat(rock->transform().Position() - at)) < kStandOff + kCloseEnough;
        atRock_ = walker_.WalkTo(at, spot_, kAtSpot) || (close && Stalled(at));
        if (atRock_) hand_.Release();
        lastSand_ = now;
    }
    if (atRock_ && FaceRock(player, rock->transform().Position())) hand_.Release();
    return true;
}

bool AutoPlayer::FaceRock(const Sandforge::Deliver& player, glm::vec3 rock) {
    const glm::vec3 toRock = Flat(rock - player.transform().Position());
    const glm::vec3 look = Flat(player.transform().Forward());
    if (glm::length(toRock) < 1e-3f || glm::length(look) < 1e-3f) return true;
    if (glm::dot(glm::normalize(toRock), glm::normalize(look)) >= kFacing) return true;
    hand_.Steer(toRock, kTurnTilt);
    return false;
}

void AutoPlayer::FindStations() {
    engine_.ActiveScene().ForEach([this](Platform::GameObject& object) {
        if (Sandforge::SandTable* rock = object.GetComponent<Sandforge::SandTable>()) rocks_.emplace_back(rock);
        if (Sandforge::BuyTable* desk = object.GetComponent<Sandforge::BuyTable>(); desk != nullptr && !desk_) {
            desk_.Reset(desk);
        }
        if (Sandforge::FactoryTable* factory = object.GetComponent<Sandforge::FactoryTable>();
            factory != nullptr && !factory_) {
            factory_.Reset(factory);
            exit_.Reset(factory->ExitTable());
        }
    });
    // The sell table that takes what the factory makes.
    const Sandforge::Table* exit = exit_.Get();
    engine_.ActiveScene().ForEach([this, exit](Platform::GameObject& object) {
        Sandforge::Table* table = object.GetComponent<Sandforge::Table>();
        if (table == nullptr || sell_ || table->GetTableType() != Sandforge::TableType::Sell) return;
        if (exit == nullptr || table->TypeSwappingProduct() == exit->TypeSwappingProduct()) sell_.Reset(table);
    });
}

glm::vec3 AutoPlayer::DeskSpot() const {
    const Sandforge::BuyTable* desk = desk_.Get();
    if (desk == nullptr) return glm::vec3(0.0f);
    const glm::vec3 centre = desk->transform().Position();
    const glm::vec3 buyers = Flat(desk->PointForDeliver() - centre);
    const glm::vec3 side = glm::length(buyers) > 1e-3f ? -glm::normalize(buyers) : glm::vec3(0.0f, 0.0f, -1.0f);
    return centre + side * kDeskStandOff;
}

bool AutoPlayer::AnyRockShowsSand() const {
    for (const Platform::Ref<Sandforge::SandTable>& rock : rocks_) {
        if (rock && ShowsSand(*rock)) return true;
    }
    return false;
}

void AutoPlayer::ChooseRock(glm::vec3 from) {
    rock_.Reset(nullptr);
    atRock_ = false;
    float nearest = 0.0f;
    for (const Platform::Ref<Sandforge::SandTable>& candidate : rocks_) {
        const Sandforge::SandTable* rock = candidate.Get();
        if (rock == nullptr || !ShowsSand(*rock) || candidate == shunned_) continue;
        const float distance = glm::length(Flat(rock->transform().Position() - from));
        if (rock_ && distance >= nearest) continue;
        rock_ = candidate;
        nearest = distance;
    }
    if (const Sandforge::SandTable* rock = rock_.Get()) spot_ = MiningSpot(from, rock->transform().Position());
    StartWalk(from);
}

glm::vec3 AutoPlayer::MiningSpot(glm::vec3 from, glm::vec3 centre) {
    const glm::vec3 away = Flat(from - centre);
    const float start = glm::length(away) > 1e-3f ? std::atan2(away.z, away.x) : 0.0f;
    // The spot facing where it comes from, else the next ones round the rock: the first the
    // path reaches exactly (one between two rocks is left for another).
    for (int i = 0; i < kSpotsRound; ++i) {
        const int step = (i + 1) / 2 * (i % 2 == 0 ? 1 : -1);
        const float angle = start + static_cast<float>(step) * (6.2831853f / static_cast<float>(kSpotsRound));
        const glm::vec3 spot = centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * kStandOff;
        if (walker_.Reaches(from, spot)) return spot;
    }
    return centre + (glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, -1.0f)) * kStandOff;
}

bool AutoPlayer::ShowsSand(const Sandforge::SandTable& rock) {
    return rock.gameObject().ActiveInHierarchy() && rock.CurrentChunk() > 0;
}

}  // namespace Autoplay
