/*
 * Keeps the list of touched stations up to date from trigger events and runs the chains that call
 * Swap while it has entries. Entering a station adds its tables and starts a chain, which waits
 * _waitTime and then calls Swap once per _cooldown until the list is empty or the chain is
 * stopped. Init has to run first, as it fetches the shared state and sets up the trigger and
 * vacuum watches. A vacuum zone changes _cooldown, and UpdateProperty copies capacity and speed
 * from the shared records.
 */
#include "Sandforge/Delivers/Deliver.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/DeliverSharedState.h"

namespace Sandforge {

namespace {
// The courier's backpack takes a whole order.
constexpr int kCourierCapacity = 99;
}  // namespace

void Deliver::Describe(Platform::TypeBuilder<Deliver>& b) {
    b.Field("_deliverType", &Deliver::_deliverType)
        .Field("_handStack", &Deliver::_handStack)
        .Field("_backpackStack", &Deliver::_backpackStack)
        .Field("_cooldown", &Deliver::_cooldown)
        .Field("_cooldownForVacuum", &Deliver::_cooldownForVacuum)
        .Field("_waitTime", &Deliver::_waitTime)
        .Value("OnWay", &Deliver::OnWay)
        .Value("InVacuumZone", &Deliver::InVacuumZone)
        .Value("TablesTo", [](const Deliver& d) { return static_cast<int>(d.TablesTo.size()); })
        .Value("Tasks", [](const Deliver& d) { return static_cast<int>(d.Tasks.size()); });
}

void Deliver::Init() {
    data = DeliverSharedState::Get(GetWorld());
    agent = gameObject().GetComponent<Platform::NavMeshAgent>();
    // Saved before ApplyVacuum below can overwrite _cooldown, because ChangeCooldown restores this
    // value outside a vacuum zone.
    defaultCooldown_ = _cooldown;

    Platform::World& world = GetWorld();
    Platform::PhysicsWorld& physics = world.Physics();
    Lifetime().Add(physics.OnTriggerEnter(gameObject(), [this](Platform::Collider& other) {
        if (CollectTables(other)) Triggered(touched_);
    }));
    Lifetime().Add(physics.OnTriggerExit(gameObject(), [this](Platform::Collider& other) {
        if (CollectTables(other)) ExitTrigger(touched_);
    }));

    // The current value counts as seen at once; the per-frame watch reports later changes.
    vacuumSeen_ = InVacuumZone;
    ApplyVacuum(vacuumSeen_);
    Lifetime().Add(world.Ticker().Observe(InVacuumZone, [this](bool inVacuum) {
        // Drops a report of the value already applied; a repeated false would otherwise clear the
        // station list again.
        if (inVacuum == vacuumSeen_) return;
        vacuumSeen_ = inVacuum;
        ApplyVacuum(inVacuum);
    }));

    // Comes after data and agent are set, since it reads the records from one and sets the speed
    // on the other.
    UpdateProperty();
}

bool Deliver::CollectTables(const Platform::Collider& other) {
    touched_.clear();
    for (const auto& component : other.gameObject().Components()) {
        // One object may carry several tables, so the search does not stop at the first; an object
        // with none gives false and the event is ignored.
        if (auto* table = dynamic_cast<Table*>(component.get())) touched_.push_back(table);
    }
    return !touched_.empty();
}

void Deliver::ApplyVacuum(bool inVacuum) {
    ChangeCooldown(inVacuum);
    // Leaving a vacuum zone forgets the stations: they serve again only when entered anew.
    if (!inVacuum) TablesTo.clear();
}

// With the default values the period is 0.1 seconds inside a vacuum zone and 0.2 outside.
void Deliver::ChangeCooldown(bool value) { _cooldown = value ? _cooldownForVacuum : defaultCooldown_; }

void Deliver::UpdateProperty() {
    if (data == nullptr) return;
    const PropertyDeliver* record = nullptr;
    switch (_deliverType) {
        case DeliverType::Player: record = &data->PlayerProperty(); break;
        case DeliverType::Worker: record = &data->WorkerProperty(); break;
        case DeliverType::Seller: record = &data->SellerProperty(); break;
        case DeliverType::Courier:
            if (Stackable* backpack = BackpackStack()) backpack->MaxCountStack = kCourierCapacity;
            return;
        case DeliverType::Buyer: return;
    }
    // Each stack gets the full capacity: a holdCount of 5 allows 5 in the hands and 5 more in the
    // backpack.
    if (Stackable* hands = HandStack()) hands->MaxCountStack = record->holdCount;
    if (Stackable* backpack = BackpackStack()) backpack->MaxCountStack = record->holdCount;
    if (agent != nullptr) agent->SetSpeed(record->speed);
}

void Deliver::Triggered(const std::vector<Table*>& tables) {
    for (Table* table : tables) {
        if (std::find(TablesTo.begin(), TablesTo.end(), table) == TablesTo.end()) TablesTo.push_back(table);
    }
    PreparingForSwap();
}

void Deliver::ExitTrigger(const std::vector<Table*>& tables) {
    // Stops only the newest chain. After entering A and then B two chains run; leaving B ends the
    // second, and the first goes on serving A. When the last station is left, a chain still
    // running finds the list empty and ends by itself.
    preparingSwap_.Dispose();
    for (Table* table : tables) std::erase(TablesTo, table);
}

void Deliver::PreparingForSwap() { preparingSwap_ = GetWorld().Ticker().StartRoutine(SwapChain(), &gameObject()); }

void Deliver::OnDisable() { preparingSwap_.Dispose(); }

Platform::Routine Deliver::SwapChain() {
    double elapsed = 0.0;
    while (WaitForUse(elapsed)) co_await Platform::NextFrame{};
    // Swapping takes its first step in the frame the wait ends.
    elapsed = 0.0;
    while (Swapping(elapsed)) co_await Platform::NextFrame{};
}

// An emptied list ends the wait early as well; the first swapping step then finds it empty, and
// the chain finishes without a Swap.
bool Deliver::WaitForUse(double& elapsed) { return !TablesTo.empty() && StillWaiting(elapsed, _waitTime); }

bool Deliver::StillWaiting(double& elapsed, float duration) const {
    // The current frame counts at once: with frames of 0.25 seconds and a duration of 0.5, the
    // first call returns true and the second false.
    elapsed += GetWorld().GetTime().DeltaTime();
    return !Platform::Time::Reached(elapsed, duration);
}

bool Deliver::Swapping(double& elapsed) {
    if (TablesTo.empty()) {
        preparingSwap_.Dispose();  // the chain stored last, which may be a newer one than this
        return false;
    }
    elapsed += GetWorld().GetTime().DeltaTime();
    // With a _cooldown of 0.2 and frames of 0.15 seconds, Swap runs on every second frame, 0.3
    // seconds apart.
    if (Platform::Time::Reached(elapsed, _cooldown)) {
        elapsed = 0.0;  // whole frames per period
        Swap();
    }
    // Swap may have emptied the list; the next step notices that and ends the chain.
    return true;
}

}  // namespace Sandforge
