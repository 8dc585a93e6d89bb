#pragma once
// The frame loop's facilities for game code: an every-frame stream, an after-frame stream,
// one-shot timers and repeats in game time, per-frame polled watches of observable values,
// and step-per-frame routines. Owned by the Engine; every callback runs on the main thread.
/// Callbacks may subscribe and dispose freely, also their own subscription.

#include <functional>
#include <vector>

#include "Platform/Core/ListenerList.h"
#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Core/RoutineRunner.h"

namespace Platform {

class Component;
class Object;
class Time;

class FrameTicker {
public:
    explicit FrameTicker(const Time& time);
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;
    ~FrameTicker();

    Subscription EveryFrame(std::function<void()> callback) { return everyFrame_.Add(std::move(callback)); }
    Subscription AfterFrame(std::function<void()> callback) { return afterFrame_.Add(std::move(callback)); }

    /// Fires once, on the first frame at which `seconds` of game time have passed.
    Subscription Timer(double seconds, std::function<void()> callback);
    /// A one-shot timer started again after each firing, for as long as `owner` stays
    /// enabled; once the owner has been disabled it stops for good.
    Subscription Repeat(double seconds, const Component& owner, std::function<void()> callback);

    /// Reads the value once per frame; the first reading delivers it, later readings only
    /// when it differs from the last one delivered.
    Subscription Observe(const ObservableInt& value, std::function<void(int)> callback);
    Subscription Observe(const ObservableBool& value, std::function<void(bool)> callback);

    Subscription StartRoutine(Routine routine, const Object* owner, bool stepNow = false) {
        return routines_.Start(std::move(routine), owner, stepNow);
    }
    RoutineRunner& Routines() { return routines_; }

private:
    friend class Engine;
    friend struct FramePhaseBench;  // the benchmarks time single phases

    // Frame phases, called by the Engine in this order.
    void RunEveryFrame() { everyFrame_.Notify(); }
    void RunObservations();
    void RunTimers();
    void RunRoutines() { routines_.Pass(); }
    void RunAfterFrame() { afterFrame_.Notify(); }

    class TimerNode;
    class WatchNode;
    struct Watch {
        const int* value;
        int last;
    };
    struct WatchInfo {
        Shared<WatchNode> node;
    };
    struct PendingTimer {
        double due;
        Shared<TimerNode> node;
    };

    Subscription AddWatch(const Shared<ObservableCell>& cell, std::function<void(int)> callback);

    const Time& time_;
    ListenerList<> everyFrame_;
    ListenerList<> afterFrame_;
    std::vector<PendingTimer> timers_;
    // Watches are split hot/cold so the per-frame scan reads only {address, last value}.
    std::vector<Watch> watches_;
    std::vector<WatchInfo> watchInfo_;
    std::vector<std::size_t> newWatches_;
    int disposedWatches_ = 0;
    RoutineRunner routines_;
};

}  // namespace Platform
