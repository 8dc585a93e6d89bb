#pragma once
// Base of every carrier (player, workers and sellers, buyers, courier): a hand stack and a
// backpack stack, the stations whose volumes it stands in, and the wait-then-swap chain
// that calls Swap once per period while it stands in at least one. Computer-driven
// carriers also hold the task queue the dispatcher fills and the busy flag OnWay.
/// The carrier refers to the stations in TablesTo and owns its stacks, queue and flag.
/// Chains are routines of the carrier's scene object and end with it.

#include <deque>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Stations/Carrier.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "Sandforge/Tasks/DeliverType.h"
#include "Sandforge/Tasks/Task.h"

namespace Platform {
class Collider;
class NavMeshAgent;
}  // namespace Platform

namespace Sandforge {

class DeliverSharedState;

class Deliver : public Platform::Component, public Carrier {
public:
    /// The stations whose volumes the carrier stands in, in order of entry, no duplicates.
    /// It may change inside Swap (a transfer that switches a station off raises its exit at
    /// once), so Swap walks it by index.
    std::vector<Table*> TablesTo;
    /// Pending errands of a computer-driven carrier: the dispatcher enqueues, the carrier dequeues.
    std::deque<Task> Tasks;
    /// Busy with its tasks; the dispatcher only hands tasks to carriers where this is false.
    bool OnWay = false;
    /// Written by a vacuum zone; shortens the swap period while true.
    Platform::ObservableBool InVacuumZone{false};
    Platform::NavMeshAgent* agent = nullptr;

    DeliverType GetDeliverType() const { return _deliverType; }
    bool IsBuyer() const override { return _deliverType == DeliverType::Buyer; }
    Stackable* HandStack() const { return _handStack.Get(); }
    void SetHandStack(Stackable* stack) { _handStack.Reset(stack); }
    Stackable* BackpackStack() const { return _backpackStack.Get(); }
    void SetBackpackStack(Stackable* stack) { _backpackStack.Reset(stack); }

    /// One exchange with the touched stations; what moves is the kind of carrier's rule.
    virtual void Swap() = 0;
    /// Starts on the queued tasks; called by the dispatcher after filling Tasks.
    virtual void StatWorking() {}

    /// Re-reads capacity and speed from the upgrade records.
    void UpdateProperty();
    void ChangeCooldown(bool value);
    void Triggered(const std::vector<Table*>& tables);
    void ExitTrigger(const std::vector<Table*>& tables);
    /// Starts a new wait-then-swap chain; the one started before runs on by itself.
    void PreparingForSwap();

    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<Deliver>& b);

protected:
    /// Start-up; every carrier calls it first when it starts.
    void Init();

    /// One step of a timed wait: adds the frame time to `elapsed`; true until it reaches `duration`.
    bool StillWaiting(double& elapsed, float duration) const;

    DeliverSharedState* data = nullptr;

private:
    Platform::Routine SwapChain();
    /// One waiting step; false once the chain may go on to swapping.
    bool WaitForUse(double& elapsed);
    /// One swapping step; false once the chain has ended.
    bool Swapping(double& elapsed);
    /// The Table components on the other collider's object, into `touched_`.
    bool CollectTables(const Platform::Collider& other);
    void ApplyVacuum(bool inVacuum);

    DeliverType _deliverType = DeliverType::Player;
    Platform::Ref<Stackable> _handStack;
    Platform::Ref<Stackable> _backpackStack;
    float _cooldown = 0.2f;
    float _cooldownForVacuum = 0.1f;
    float _waitTime = 0.3f;
    float defaultCooldown_ = 0.2f;
    Platform::Subscription preparingSwap_;
    std::vector<Table*> touched_;
    bool vacuumSeen_ = false;
};

}  // namespace Sandforge
