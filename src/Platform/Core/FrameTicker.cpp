/*
 * Runs game-time timers and polled watches of observable values, one pass over each per frame.
 * Starting one appends an entry to a vector and returns a Subscription sharing the entry's node;
 * disposing it leaves the entry in place for a later pass to drop. Callbacks may add entries
 * during a pass, so both passes fix their count first, walk by index and erase only after the
 * walk.
 */
#include "Platform/Core/FrameTicker.h"

#include <algorithm>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableCell.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Time.h"

namespace Platform {
class FrameTicker::TimerNode final : public SubscriptionNode {
public:
    // Keeps the owner's disable count from the start, so an owner disabled and enabled again
    // between two firings is still noticed: a repeat started at count 2 ends when it reads 3.
    TimerNode(std::function<void()> callback, double period, const Component* owner)
        : callback(std::move(callback)),
          period(period),
          owner(owner),
          ownerDisables(owner != nullptr ? owner->DisableCount() : 0) {}
    bool IsLive() const override { return !IsDisposed() && !finished; }

    std::function<void()> callback;
    double period;  // 0 for a one-shot timer
    Ref<const Component> owner;
    int ownerDisables;
    bool finished = false;
};

class FrameTicker::WatchNode final : public SubscriptionNode {
public:
    WatchNode(Shared<ObservableCell> cell, std::function<void(int)> callback, int* disposedCounter)
        : cell(std::move(cell)), callback(std::move(callback)), disposedCounter_(disposedCounter) {}

    Shared<ObservableCell> cell;  // keeps the watched value alive
    std::function<void(int)> callback;
    bool detached = false;  // the ticker is gone

protected:
    void OnDispose() override {
        // The counter is a member of the ticker, so it must not be touched once the ticker is
        // destroyed.
        if (!detached) ++*disposedCounter_;
    }

private:
    int* disposedCounter_;
};

FrameTicker::FrameTicker(const Time& time) : time_(time) {
    watches_.reserve(1024);
    watchInfo_.reserve(1024);
}

FrameTicker::~FrameTicker() {
    // Subscriptions can outlive the ticker and still hold these nodes: watches are cut off from
    // its counter, and timers stop reporting themselves live.
    for (WatchInfo& info : watchInfo_) info.node->detached = true;
    for (PendingTimer& timer : timers_) timer.node->finished = true;
}

Subscription FrameTicker::Timer(double seconds, std::function<void()> callback) {
    auto node = MakeShared<TimerNode>(std::move(callback), 0.0, nullptr);
    timers_.push_back(PendingTimer{time_.TimeSinceStart() + seconds, node});
    return Subscription(std::move(node));
}

Subscription FrameTicker::Repeat(double seconds, const Component& owner, std::function<void()> callback) {
    auto node = MakeShared<TimerNode>(std::move(callback), seconds, &owner);
    timers_.push_back(PendingTimer{time_.TimeSinceStart() + seconds, node});
    return Subscription(std::move(node));
}

void FrameTicker::RunTimers() {
    // A 1 s timer at 60 frames per second fires on frame 60, whatever the rounding of the sum.
    const double now = time_.TimeSinceStart() + Time::kSlack;
    bool anyEnded = false;
    const std::size_t count = timers_.size();  // timers made by a firing wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A cancelled timer that is not yet due stays listed until its time comes or another timer
        // ends.
        if (timers_[i].due > now) continue;
        // Holds its own reference, since the callback may start a timer and reallocate timers_;
        // the entry is looked up by index again afterwards for the same reason.
        Shared<TimerNode> node = timers_[i].node;
        if (!node->IsLive()) {
            anyEnded = true;
            continue;
        }
        const bool repeats = node->period > 0.0;
        if (repeats) {
            const Component* owner = node->owner.Get();
            if (owner == nullptr || owner->DisableCount() != node->ownerDisables) {
                node->finished = true;
                anyEnded = true;
                continue;
            }
        }
        node->callback();
        if (repeats && node->IsLive()) {
            // Counts from the current time, not the old due time: with 0.4 s frames a 1 s repeat
            // due at 1.0 fires at 1.2, is next due at 2.2 and fires at 2.4.
            timers_[i].due = time_.TimeSinceStart() + node->period;  // restarted: whole frames per period
        } else {
            node->finished = true;
            anyEnded = true;
        }
    }
    if (anyEnded) std::erase_if(timers_, [](const PendingTimer& t) { return !t.node->IsLive(); });
}

Subscription FrameTicker::AddWatch(const Shared<ObservableCell>& cell, std::function<void(int)> callback) {
    auto node = MakeShared<WatchNode>(cell, std::move(callback), &disposedWatches_);
    newWatches_.push_back(watches_.size());
    watches_.push_back(Watch{cell->Address(), 0});
    watchInfo_.push_back(WatchInfo{node});
    return Subscription(std::move(node));
}

Subscription FrameTicker::Observe(const ObservableInt& value, std::function<void(int)> callback) {
    return AddWatch(Shared<ObservableCell>(&value.Cell()), std::move(callback));
}

Subscription FrameTicker::Observe(const ObservableBool& value, std::function<void(bool)> callback) {
    return AddWatch(Shared<ObservableCell>(&value.Cell()), [cb = std::move(callback)](int v) { cb(v != 0); });
}

void FrameTicker::RunObservations() {
    // Watches made during this pass are read first on the next frame.
    const std::size_t count = watches_.size();
    // Unread watches form the tail of the array. With 5 watches of which 3 and 4 are new, the
    // first loop compares 0 to 2 and the second reads 3 and 4; one added by a callback gets index
    // 5 and stays queued.
    std::size_t firstNew = count;
    if (!newWatches_.empty()) firstNew = newWatches_.front();
    for (std::size_t i = 0; i < std::min(count, firstNew); ++i) {
        Watch& watch = watches_[i];
        const int value = *watch.value;
        if (value == watch.last) continue;
        // Stored before the callback, which may add a watch and leave this reference dangling.
        watch.last = value;
        WatchNode& node = *watchInfo_[i].node;
        if (!node.IsDisposed()) node.callback(value);
    }
    // First readings deliver the value whatever it is.
    std::size_t handled = 0;
    for (; handled < newWatches_.size() && newWatches_[handled] < count; ++handled) {
        const std::size_t i = newWatches_[handled];
        watches_[i].last = *watches_[i].value;
        WatchNode& node = *watchInfo_[i].node;
        if (!node.IsDisposed()) node.callback(watches_[i].last);
    }
    newWatches_.erase(newWatches_.begin(), newWatches_.begin() + static_cast<std::ptrdiff_t>(handled));

    // Compacting shifts indices, so it waits until newWatches_ holds none. Both arrays move in
    // step and keep their order.
    if (disposedWatches_ > 0 && newWatches_.empty()) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < watches_.size(); ++i) {
            if (watchInfo_[i].node->IsDisposed()) continue;
            watches_[out] = watches_[i];
            watchInfo_[out] = std::move(watchInfo_[i]);
            ++out;
        }
        watches_.resize(out);
        watchInfo_.resize(out);
        disposedWatches_ = 0;
    }
}

}  // namespace Platform
