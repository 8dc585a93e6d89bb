#include "Autoplay/AutoPlayer.h"

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/SandTable.h"

namespace Autoplay {

namespace {
// Close enough to the standing spot.
constexpr float kAtSpot = 0.25f;
// Facing the rock: the cosine of the largest angle between the look and the rock.
constexpr float kFacing = 0.985f;
// A tilt small enough that the character turns on the spot rather than walks.
constexpr float kTurnTilt = 0.05f;

glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }

bool IsFull(const Sandforge::Stackable* stack) {
    return stack == nullptr || stack->CurrentCountStack >= stack->MaxCountStack;
}
}  // namespace

AutoPlayer::AutoPlayer(Platform::Engine& engine) : engine_(engine), hand_(engine), walker_(engine, hand_), shopper_(engine, hand_, walker_) {
    frames_ = engine.Ticker().AfterFrame([this] { AfterFrame(); });
}

AutoPlayer::~AutoPlayer() { frames_.Dispose(); }

void AutoPlayer::AfterFrame() {
    switch (activity_) {
        case Activity::Starting:
            if (engine_.GetTime().TimeSinceStart() < kStartDelay) return;
            engine_.GetInput().ClickButton(kStartButton);
            activity_ = Activity::Mining;
            return;
        case Activity::Mining:
        case Activity::Waiting: {
            const Sandforge::Data* data = Sandforge::DataController().GetData();
            if (data == nullptr || data->Player() == nullptr) return;
            if (shopper_.Step(*data->Player(), data->Level().money.Value())) {
                // Back from shopping it looks for a rock afresh, from where it stands.
                rock_.Reset(nullptr);
                activity_ = Activity::Mining;
                return;
            }
            if (activity_ == Activity::Mining) Mine(*data->Player());
            return;
        }
    }
}

void AutoPlayer::Mine(const Sandforge::Deliver& player) {
    if (IsFull(player.BackpackStack())) {
        hand_.Release();
        activity_ = Activity::Waiting;
        return;
    }
    const glm::vec3 at = player.transform().Position();
    if (!rock_ || !ShowsSand(*rock_)) ChooseRock(at);
    const Sandforge::SandTable* rock = rock_.Get();
    if (rock == nullptr) {
        hand_.Release();
        return;
    }
    // Once at the spot it stays there: facing the rock may push the character a little.
    if (!atRock_) atRock_ = walker_.WalkTo(at, spot_, kAtSpot);
    if (atRock_ && FaceRock(player, rock->transform().Position())) hand_.Release();
}

bool AutoPlayer::FaceRock(const Sandforge::Deliver& player, glm::vec3 rock) {
    const glm::vec3 toRock = Flat(rock - player.transform().Position());
    const glm::vec3 look = Flat(player.transform().Forward());
    if (glm::length(toRock) < 1e-3f || glm::length(look) < 1e-3f) return true;
    if (glm::dot(glm::normalize(toRock), glm::normalize(look)) >= kFacing) return true;
    hand_.Steer(toRock, kTurnTilt);
    return false;
}

void AutoPlayer::ChooseRock(glm::vec3 from) {
    if (rocks_.empty()) {
        engine_.ActiveScene().ForEach([this](Platform::GameObject& object) {
            if (Sandforge::SandTable* rock = object.GetComponent<Sandforge::SandTable>()) rocks_.emplace_back(rock);
        });
    }
    rock_.Reset(nullptr);
    atRock_ = false;
    float nearest = 0.0f;
    for (const Platform::Ref<Sandforge::SandTable>& candidate : rocks_) {
        const Sandforge::SandTable* rock = candidate.Get();
        if (rock == nullptr || !ShowsSand(*rock)) continue;
        const float distance = glm::length(Flat(rock->transform().Position() - from));
        if (rock_ && distance >= nearest) continue;
        rock_ = candidate;
        nearest = distance;
    }
    if (const Sandforge::SandTable* rock = rock_.Get()) {
        const glm::vec3 centre = rock->transform().Position();
        const glm::vec3 away = Flat(from - centre);
        const glm::vec3 side = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, -1.0f);
        spot_ = centre + side * kStandOff;
    }
}

bool AutoPlayer::ShowsSand(const Sandforge::SandTable& rock) {
    return rock.gameObject().ActiveInHierarchy() && rock.CurrentChunk() > 0;
}

}  // namespace Autoplay
