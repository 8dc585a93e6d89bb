#include "Autoplay/AutoPlayer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Craft/Crafter.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/CourierTable.h"
#include "Sandforge/Stack/Stations/SandTable.h"
#include "Sandforge/Tutor/TutorTask.h"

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
// A walk that has come no closer than this to its goal over kNoProgressFor is stuck (wedged
// in a corner, or going for a spot the path cannot reach): its station or rock is given up
// for kAvoidFor, and it walks about kFreeWalk clear, for at most kFreeingFor.
constexpr float kProgressStep = 0.3f;
constexpr double kNoProgressFor = 4.0;
constexpr double kAvoidFor = 30.0;
constexpr float kFreeWalk = 3.0f;
constexpr double kFreeingFor = 3.0;
// Directions tried for the walk clear.
constexpr int kFreeDirections = 8;

glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }

bool IsFull(const Sandforge::Stackable* stack) {
    return stack == nullptr || stack->CurrentCountStack >= stack->MaxCountStack;
}

int CountOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->CurrentCountStack.Value() : 0; }

int RoomOf(const Sandforge::Stackable* stack) {
    return stack != nullptr ? stack->MaxCountStack.Value() - stack->CurrentCountStack.Value() : 0;
}

bool HasRoom(const Sandforge::Table& table) { return table.Count() < table.MaxCountStack(); }

bool Holds(Sandforge::Stackable* stack, Sandforge::ProductType type) {
    return stack != nullptr && stack->GetProduct(type) != nullptr;
}

/// A station on show: bought and in an open zone. One not bought yet is no errand.
template <class T>
const T* OnShow(const Platform::Ref<T>& station) {
    const T* table = station.Get();
    return table != nullptr && table->gameObject().ActiveInHierarchy() ? table : nullptr;
}
}  // namespace

AutoPlayer::AutoPlayer(Platform::Engine& engine)
    : engine_(engine),
      scene_(&engine.ActiveScene()),
      sceneStart_(engine.GetTime().TimeSinceStart()),
      hand_(engine),
      walker_(engine, hand_),
      shopper_(engine, hand_, walker_) {
    frames_ = engine.Ticker().AfterFrame([this] { AfterFrame(); });
}

AutoPlayer::~AutoPlayer() { frames_.Dispose(); }

void AutoPlayer::AfterFrame() {
    if (&engine_.ActiveScene() != scene_) StartScene();
    if (activity_ == Activity::Starting) {
        if (engine_.GetTime().TimeSinceStart() - sceneStart_ < kStartDelay) return;
        engine_.GetInput().ClickButton(kStartButton);
        data_ = Sandforge::DataController(engine_).GetData();
        FindStations();
        Begin(Errand{});
        return;
    }
    const Sandforge::Deliver* player = data_ != nullptr ? data_->Player() : nullptr;
    if (player == nullptr) return;
    if (PressPanelButton()) return;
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
    if (Stuck(*player)) GetFree(*player);
    // A new errand takes its first step in the frame the last one ends.
    if (!Do(*player)) {
        Begin(Choose(*player));
        Do(*player);
    }
}

void AutoPlayer::StartScene() {
    scene_ = &engine_.ActiveScene();
    sceneStart_ = engine_.GetTime().TimeSinceStart();
    activity_ = Activity::Starting;
    hand_.Release();
    shopper_.Forget();
    shopping_ = false;
    factories_.clear();
    sources_.clear();
    sinks_.clear();
    rocks_.clear();
    panelButtons_.clear();
    panelSince_ = -1.0;
    station_.Reset(nullptr);
    desk_.Reset(nullptr);
    courier_.Reset(nullptr);
    tutor_.Reset(nullptr);
    rock_.Reset(nullptr);
    shunned_.Reset(nullptr);
    avoided_.Reset(nullptr);
    avoidUntil_ = 0.0;
}

int AutoPlayer::Rank(const Platform::GameObject& button) {
    // The welcome panel stands over the win screen; "Keep playing" only where nothing follows.
    if (button.Name() == kCollectButton) return 0;
    return button.Name() == kNextSiteButton ? 1 : 2;
}

bool AutoPlayer::PressPanelButton() {
    const Platform::GameObject* shown = nullptr;
    for (const Platform::Ref<Platform::GameObject>& button : panelButtons_) {
        if (button && button->ActiveInHierarchy() && (shown == nullptr || Rank(*button) < Rank(*shown))) {
            shown = button.Get();
        }
    }
    const double now = engine_.GetTime().TimeSinceStart();
    if (shown == nullptr) {
        panelSince_ = -1.0;
        return false;
    }
    hand_.Release();
    if (panelSince_ < 0.0) panelSince_ = now;
    if (now - panelSince_ >= kReadSeconds) {
        engine_.GetInput().ClickButton(shown->Name());
        panelSince_ = now;
    }
    return true;
}

AutoPlayer::Errand AutoPlayer::Choose(const Sandforge::Deliver& player) const {
    const Sandforge::BuyTable* desk = OnShow(desk_);
    Sandforge::Stackable* hands = player.HandStack();
    const Sandforge::Stackable* backpack = player.BackpackStack();
    if (const Errand guided = FollowArrow(player); guided.activity != Activity::Waiting) return guided;
    // A waiting order takes the products it asks for before any sell table.
    if (const Sandforge::Table* order = OpenOrderFor(hands)) return {Activity::Delivering, order};
    if (CountOf(backpack) > 0) {
        if (const Sandforge::FactoryTable* factory = FactoryToFeed()) return {Activity::Feeding, factory};
    }
    if (CountOf(hands) > 0) {
        if (const Sandforge::Table* sink = SinkFor(hands)) return {Activity::Selling, sink};
    }
    if (desk != nullptr && desk->Count() > 0 && !Avoided(desk)) return {Activity::Cashing};
    // A handful ready at an exit is worth the walk; so is any product once no more sand can go in.
    const bool noMoreSand = IsFull(backpack) || FactoryToFeed() == nullptr || !AnyRockShowsSand();
    const int room = RoomOf(hands);
    int fullest = -1;
    for (std::size_t i = 0; room > 0 && i < sources_.size(); ++i) {
        const Sandforge::Table* table = OnShow(sources_[i].table);
        if (table == nullptr || table->Count() == 0 || Avoided(table) || !Wanted(table->TypeSwappingProduct()))
            continue;
        if (table->Count() < room && !noMoreSand) continue;
        if (fullest < 0 || table->Count() > sources_[static_cast<std::size_t>(fullest)].table->Count()) {
            fullest = static_cast<int>(i);
        }
    }
    if (fullest >= 0) {
        return {Activity::Collecting, sources_[static_cast<std::size_t>(fullest)].table.Get(), fullest};
    }
    if (!IsFull(backpack) && AnyRockShowsSand()) return {Activity::Mining};
    // Products are on their way: wait for them where they come out.
    for (std::size_t i = 0; room > 0 && i < sources_.size(); ++i) {
        const Sandforge::Table* table = OnShow(sources_[i].table);
        if (table != nullptr && !Avoided(table) && Coming(sources_[i]) && Wanted(table->TypeSwappingProduct())) {
            return {Activity::Collecting, table, static_cast<int>(i)};
        }
    }
    return {};
}

const Sandforge::FactoryTable* AutoPlayer::FactoryToFeed() const {
    const Sandforge::FactoryTable* best = nullptr;
    for (const Platform::Ref<Sandforge::FactoryTable>& ref : factories_) {
        const Sandforge::FactoryTable* factory = OnShow(ref);
        if (factory == nullptr || !HasRoom(*factory) || factory->ExitTable() == nullptr || Avoided(factory)) continue;
        if (best == nullptr || factory->ExitTable()->Count() < best->ExitTable()->Count()) best = factory;
    }
    return best;
}

const Sandforge::Table* AutoPlayer::SinkFor(Sandforge::Stackable* hands) const {
    for (const Platform::Ref<Sandforge::Table>& ref : sinks_) {
        const Sandforge::Table* sink = OnShow(ref);
        if (sink != nullptr && HasRoom(*sink) && !Avoided(sink) && Holds(hands, sink->TypeSwappingProduct()))
            return sink;
    }
    return nullptr;
}

AutoPlayer::Errand AutoPlayer::FollowArrow(const Sandforge::Deliver& player) const {
    const Sandforge::TutorTask* tutor = tutor_.Get();
    const Sandforge::BorderArrow* arrow = tutor != nullptr ? tutor->Arrow() : nullptr;
    const Platform::Transform* target = arrow != nullptr && arrow->gameObject().ActiveInHierarchy() ? arrow->Target()
                                                                                                    : nullptr;
    if (target == nullptr) return {};
    Sandforge::Stackable* hands = player.HandStack();
    const Sandforge::Stackable* backpack = player.BackpackStack();
    for (const Platform::Ref<Sandforge::SandTable>& rock : rocks_) {
        if (rock && &rock->transform() == target && !Avoided(rock.Get()) && !IsFull(backpack) && AnyRockShowsSand()) {
            return {Activity::Mining};
        }
    }
    for (const Platform::Ref<Sandforge::FactoryTable>& ref : factories_) {
        const Sandforge::FactoryTable* factory = OnShow(ref);
        if (factory != nullptr && &factory->transform() == target && !Avoided(factory) && CountOf(backpack) > 0 &&
            HasRoom(*factory)) {
            return {Activity::Feeding, factory};
        }
    }
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const Sandforge::Table* table = OnShow(sources_[i].table);
        if (table == nullptr || &table->transform() != target || Avoided(table) || RoomOf(hands) == 0) continue;
        if (table->Count() > 0 || Coming(sources_[i])) return {Activity::Collecting, table, static_cast<int>(i)};
    }
    for (const Platform::Ref<Sandforge::Table>& ref : sinks_) {
        const Sandforge::Table* sink = OnShow(ref);
        if (sink != nullptr && &sink->transform() == target && !Avoided(sink) && HasRoom(*sink) &&
            Holds(hands, sink->TypeSwappingProduct())) {
            return {Activity::Selling, sink};
        }
    }
    const Sandforge::BuyTable* desk = OnShow(desk_);
    if (desk != nullptr && &desk->transform() == target && !Avoided(desk) && desk->Count() > 0)
        return {Activity::Cashing};
    return {};
}

const Sandforge::Table* AutoPlayer::OpenOrderFor(Sandforge::Stackable* hands) const {
    const Sandforge::DeliverCourierAI* courier = courier_.Get();
    if (courier == nullptr || !Ordered(courier->OrderedProduct())) return nullptr;
    if (!Holds(hands, courier->OrderedProduct()) || Avoided(courier->OrderTable())) return nullptr;
    return OnShow(Platform::Ref<Sandforge::Table>(courier->OrderTable()));
}

bool AutoPlayer::Ordered(Sandforge::ProductType type) const {
    const Sandforge::DeliverCourierAI* courier = courier_.Get();
    if (courier == nullptr || !courier->OrderOpen() || courier->OrderedProduct() != type) return false;
    const Sandforge::Table* table = courier->OrderTable();
    return table != nullptr && table->gameObject().ActiveInHierarchy() && HasRoom(*table);
}

bool AutoPlayer::Wanted(Sandforge::ProductType type) const {
    if (Ordered(type)) return true;
    for (const Platform::Ref<Sandforge::Table>& ref : sinks_) {
        const Sandforge::Table* sink = OnShow(ref);
        if (sink != nullptr && HasRoom(*sink) && sink->TypeSwappingProduct() == type) return true;
    }
    return false;
}

bool AutoPlayer::Coming(const Source& source) const {
    // A factory makes products while it looks at work: sand that landed after its work had
    // stopped waits there for the next put, and nothing comes of it till then.
    if (const Sandforge::FactoryTable* factory = OnShow(source.factory))
        return factory->Count() > 0 && factory->InWork();
    const Sandforge::Crafter* crafter = source.crafter.Get();
    return crafter != nullptr && crafter->IsCrafting();
}

void AutoPlayer::Begin(const Errand& errand) {
    const Activity activity = errand.activity;
    activity_ = activity;
    station_.Reset(const_cast<Sandforge::Table*>(errand.station));
    source_ = errand.source;
    atSpot_ = false;
    steppingOut_ = false;
    const Sandforge::Deliver* player = data_ != nullptr ? data_->Player() : nullptr;
    if (player != nullptr) {
        StartWalk(player->transform().Position());
        errandFrom_ = player->transform().Position();
    }
    progressAt_ = engine_.GetTime().TimeSinceStart();
    closest_ = -1.0f;
    if (activity == Activity::Mining) {
        rock_.Reset(nullptr);
        shunned_.Reset(nullptr);
        atRock_ = false;
    }
}

bool AutoPlayer::Do(const Sandforge::Deliver& player) {
    Sandforge::Stackable* hands = player.HandStack();
    const Sandforge::Stackable* backpack = player.BackpackStack();
    const Sandforge::Table* station = OnShow(station_);
    switch (activity_) {
        case Activity::Starting: return true;
        case Activity::Mining: return Mine(player);
        case Activity::Feeding: {
            if (station == nullptr) return false;
            const bool stay = CountOf(backpack) > 0 && HasRoom(*station);
            return StandAt(player, *station, station->PointForDeliver(), stay, CountOf(backpack), true);
        }
        case Activity::Collecting: {
            // Stays while products lie there or are being made, and something still wants them.
            if (station == nullptr || source_ < 0) return false;
            const bool coming = station->Count() > 0 || Coming(sources_[static_cast<std::size_t>(source_)]);
            const bool stay = RoomOf(hands) > 0 && coming && Wanted(station->TypeSwappingProduct());
            return StandAt(player, *station, station->PointForDeliver(), stay, CountOf(hands), station->Count() > 0);
        }
        case Activity::Selling: {
            if (station == nullptr) return false;
            const bool stay = Holds(hands, station->TypeSwappingProduct()) && HasRoom(*station);
            return StandAt(player, *station, station->PointForDeliver(), stay, CountOf(hands), true);
        }
        case Activity::Delivering: {
            // Stays while the bubble still asks for what the hands hold.
            if (station == nullptr) return false;
            const bool stay = Ordered(station->TypeSwappingProduct()) && Holds(hands, station->TypeSwappingProduct());
            return StandAt(player, *station, station->PointForDeliver(), stay, CountOf(hands), true);
        }
        case Activity::Cashing: {
            const Sandforge::BuyTable* desk = OnShow(desk_);
            return desk != nullptr && !Avoided(desk) &&
                   StandAt(player, *desk, DeskSpot(), desk->Count() > 0, desk->Count(), true);
        }
        case Activity::Freeing: {
            // Done once clear, once it can get no further, or after a while.
            const glm::vec3 at = player.transform().Position();
            const bool done = walker_.WalkTo(at, freeSpot_, kAtSpot) || Stalled(at) ||
                              engine_.GetTime().TimeSinceStart() - freeingSince_ > kFreeingFor;
            if (done) hand_.Release();
            return !done;
        }
        case Activity::Waiting:
            // Nothing to do but wait for the buyers: at the desk, where their cash will lie.
            if (Choose(player).activity != Activity::Waiting) return false;
            if (const Sandforge::BuyTable* desk = OnShow(desk_); desk != nullptr && !Avoided(desk)) {
                StandAt(player, *desk, DeskSpot(), true, 0, false);
            } else {
                hand_.Release();
            }
            return true;
    }
    return false;
}

bool AutoPlayer::Heading(glm::vec3& goal) const {
    switch (activity_) {
        case Activity::Mining: goal = spot_; return rock_ && !atRock_;
        case Activity::Feeding:
        case Activity::Collecting:
        case Activity::Selling:
        case Activity::Delivering: {
            const Sandforge::Table* station = station_.Get();
            if (station == nullptr) return false;
            goal = steppingOut_ ? stepOut_ : station->PointForDeliver();
            return steppingOut_ || !atSpot_;
        }
        case Activity::Cashing:
        case Activity::Waiting:
            goal = steppingOut_ ? stepOut_ : DeskSpot();
            return desk_ && !Avoided(desk_.Get()) && (steppingOut_ || !atSpot_);
        case Activity::Starting:
        case Activity::Freeing: break;
    }
    return false;
}

bool AutoPlayer::Stuck(const Sandforge::Deliver& player) {
    const double now = engine_.GetTime().TimeSinceStart();
    glm::vec3 goal(0.0f);
    if (!Heading(goal)) {
        progressAt_ = now;
        closest_ = -1.0f;
        return false;
    }
    const float distance = glm::length(Flat(goal - player.transform().Position()));
    // A new goal (another spot, a step out) starts the watch afresh.
    if (closest_ < 0.0f || glm::length(Flat(goal - goal_)) > kProgressStep) {
        goal_ = goal;
        closest_ = distance;
        progressAt_ = now;
        return false;
    }
    if (distance < closest_ - kProgressStep) {
        closest_ = distance;
        progressAt_ = now;
    }
    return now - progressAt_ > kNoProgressFor;
}

void AutoPlayer::GetFree(const Sandforge::Deliver& player) {
    const Sandforge::Table* given = nullptr;
    switch (activity_) {
        case Activity::Mining: given = rock_.Get(); break;
        case Activity::Cashing:
        case Activity::Waiting: given = desk_.Get(); break;
        default: given = station_.Get(); break;
    }
    avoided_.Reset(const_cast<Sandforge::Table*>(given));
    avoidUntil_ = engine_.GetTime().TimeSinceStart() + kAvoidFor;
    const glm::vec3 at = player.transform().Position();
    const glm::vec3 spot = FreeSpot(at, goal_);
    Begin(Errand{Activity::Freeing});
    freeSpot_ = spot;
    freeingSince_ = engine_.GetTime().TimeSinceStart();
}

glm::vec3 AutoPlayer::FreeSpot(glm::vec3 at, glm::vec3 away) {
    // Of the spots round it that the path reaches, the one farthest from where it was going;
    // with none, back where the errand began.
    glm::vec3 best = errandFrom_;
    float farthest = -1.0f;
    for (int i = 0; i < kFreeDirections; ++i) {
        const float angle = static_cast<float>(i) * (6.2831853f / static_cast<float>(kFreeDirections));
        const glm::vec3 spot = at + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * kFreeWalk;
        const float distance = glm::length(Flat(spot - away));
        if (distance > farthest && walker_.Reaches(at, spot)) {
            best = spot;
            farthest = distance;
        }
    }
    return best;
}

bool AutoPlayer::Avoided(const Sandforge::Table* table) const {
    return table != nullptr && table == avoided_.Get() && engine_.GetTime().TimeSinceStart() < avoidUntil_;
}

bool AutoPlayer::Minable(const Sandforge::SandTable& rock) const { return ShowsSand(rock) && !Avoided(&rock); }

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
    if (!rock_ || !Minable(*rock_)) ChooseRock(at);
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
    std::vector<Platform::Ref<Sandforge::Table>> sells;
    engine_.ActiveScene().ForEach([this, &sells](Platform::GameObject& object) {
        if (Sandforge::SandTable* rock = object.GetComponent<Sandforge::SandTable>()) rocks_.emplace_back(rock);
        if (Sandforge::BuyTable* desk = object.GetComponent<Sandforge::BuyTable>(); desk != nullptr && !desk_) {
            desk_.Reset(desk);
        }
        if (Sandforge::FactoryTable* factory = object.GetComponent<Sandforge::FactoryTable>()) {
            factories_.emplace_back(factory);
            sources_.push_back({Platform::Ref<Sandforge::Table>(factory->ExitTable()),
                                Platform::Ref<Sandforge::FactoryTable>(factory),
                                {}});
        }
        if (auto* courier = object.GetComponent<Sandforge::DeliverCourierAI>(); courier != nullptr && !courier_) {
            courier_.Reset(courier);
        }
        if (auto* tutor = object.GetComponent<Sandforge::TutorTask>(); tutor != nullptr && !tutor_) tutor_.Reset(tutor);
        if (Sandforge::Crafter* crafter = object.GetComponent<Sandforge::Crafter>()) {
            sources_.push_back({Platform::Ref<Sandforge::Table>(crafter->SwapTable()),
                                {},
                                Platform::Ref<Sandforge::Crafter>(crafter)});
            sinks_.emplace_back(crafter->VaseTable());
            sinks_.emplace_back(crafter->FruitTable());
        }
        Sandforge::Table* table = object.GetComponent<Sandforge::Table>();
        if (table != nullptr && table->GetTableType() == Sandforge::TableType::Sell) sells.emplace_back(table);
        if (object.Name() == kCollectButton || object.Name() == kNextSiteButton ||
            object.Name() == kKeepPlayingButton) {
            panelButtons_.emplace_back(&object);
        }
    });
    // What a crafting station makes sells for more than its two parts: its inputs come first.
    sinks_.insert(sinks_.end(), sells.begin(), sells.end());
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
        if (rock && Minable(*rock)) return true;
    }
    return false;
}

void AutoPlayer::ChooseRock(glm::vec3 from) {
    rock_.Reset(nullptr);
    atRock_ = false;
    float nearest = 0.0f;
    for (const Platform::Ref<Sandforge::SandTable>& candidate : rocks_) {
        const Sandforge::SandTable* rock = candidate.Get();
        if (rock == nullptr || !Minable(*rock) || candidate == shunned_) continue;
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
