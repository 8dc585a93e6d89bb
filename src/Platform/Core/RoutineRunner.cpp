/*
 * Steps coroutines in start order and ends them on return, on disposal or with their owner. Start
 * puts the handle in running_ and its node and owner in slots_; a routine's slot number stays
 * fixed while its position in running_ may move, so the slot records the present position. Finish
 * leaves a null handle behind, and Compact closes such gaps once no step is under way, so indexes
 * hold during a pass.
 */
#include "Platform/Core/RoutineRunner.h"

#include "Platform/Core/Object.h"

namespace Platform {

class RoutineRunner::Node final : public SubscriptionNode {
public:
    Node(RoutineRunner* runner, std::uint32_t slot) : runner_(runner), slot_(slot) {}
    bool IsLive() const override { return !IsDisposed() && !finished_; }
    void MarkFinished() { finished_ = true; }
    void Reuse(std::uint32_t slot) {
        slot_ = slot;
        finished_ = false;
        Revive();
    }

protected:
    void OnDispose() override {
        // A finished node's slot may already serve another routine, so disposing it must not reach
        // Stop.
        if (!finished_ && runner_ != nullptr) runner_->Stop(slot_);
    }

private:
    RoutineRunner* runner_;
    std::uint32_t slot_;
    bool finished_ = false;
};

RoutineRunner::RoutineRunner() {
    running_.reserve(1024);
    slots_.reserve(1024);
}

RoutineRunner::~RoutineRunner() {
    for (Entry& entry : running_) {
        if (!entry.handle) continue;
        entry.handle.destroy();
        // A Subscription can outlive the runner; a finished node no longer calls into it.
        slots_[entry.slot].node->MarkFinished();
    }
}

Subscription RoutineRunner::Start(Routine routine, const Object* owner, bool stepNow) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Shared<Node> node;
    if (spareNodes_.empty()) {
        node = MakeShared<Node>(this, slot);
    } else {
        node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node->Reuse(slot);
    }
    slots_[slot] = SlotInfo{node, owner, static_cast<std::uint32_t>(running_.size())};
    running_.push_back(Entry{routine.Release(), slot});
    if (stepNow && current_ == SIZE_MAX) Step(running_.size() - 1);
    return Subscription(std::move(node));
}

void RoutineRunner::Step(std::size_t index) {
    const std::size_t outer = current_;
    current_ = index;
    // The routine may call Start and make running_ reallocate, so the entry is looked up again by
    // index after resuming.
    running_[index].handle.resume();
    current_ = outer;
    if (stopCurrent_ || running_[index].handle.done()) {
        stopCurrent_ = false;
        Finish(index);
    }
}

void RoutineRunner::Pass() {
    const std::size_t count = running_.size();  // routines started during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        if (running_[i].handle) Step(i);
    }
    if (needsCompact_) Compact();
}

void RoutineRunner::Finish(std::size_t index) {
    Entry& entry = running_[index];
    entry.handle.destroy();
    entry.handle = nullptr;
    SlotInfo& info = slots_[entry.slot];
    info.node->MarkFinished();
    // A node whose handle nobody kept is recycled: starting routines then costs no allocation.
    if (info.node.UseCount() == 1) spareNodes_.push_back(std::move(info.node));
    info.node.Reset();
    info.owner = nullptr;
    freeSlots_.push_back(entry.slot);
    needsCompact_ = true;
}

void RoutineRunner::Stop(std::uint32_t slot) {
    const std::size_t index = slots_[slot].index;
    // Destroying a coroutine that is not suspended is undefined, so the one being stepped is only
    // flagged here and Step finishes it.
    if (index == current_) {
        stopCurrent_ = true;  // ended once its current step returns
        return;
    }
    Finish(index);
}

void RoutineRunner::StopDestroyedOwners() {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        const Entry& entry = running_[i];
        if (!entry.handle) continue;
        const Object* owner = slots_[entry.slot].owner;
        if (owner != nullptr && owner->IsDestroying()) Finish(i);
    }
    // During a step the gaps stay, since moving entries would make current_ and the loop index in
    // Pass point at other routines.
    if (needsCompact_ && current_ == SIZE_MAX) Compact();
}

void RoutineRunner::Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (!running_[i].handle) continue;
        // With A, a gap and C, C moves from 2 to 1 and its slot's index follows, so a later Stop
        // finds it.
        running_[out] = running_[i];
        slots_[running_[out].slot].index = static_cast<std::uint32_t>(out);
        ++out;
    }
    running_.resize(out);
    needsCompact_ = false;
}

int RoutineRunner::RunningCount() const {
    int count = 0;
    for (const Entry& entry : running_) count += entry.handle ? 1 : 0;
    return count;
}

}  // namespace Platform
