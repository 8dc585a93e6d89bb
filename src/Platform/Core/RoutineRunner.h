#pragma once
// Runs step-per-frame routines: each Pass resumes every routine once, in start order.
/// A routine started during a call takes its first step on the next pass; with stepNow it
/// takes it inside the call, unless a pass is under way. Stopping is safe from anywhere,
/// also from inside a routine.
/// Owned by FrameTicker.

#include <cstdint>
#include <vector>
#include "Platform/Core/Coroutine.h"

#include "Platform/Core/Routine.h"
#include "Platform/Core/Subscription.h"

namespace Platform {

class Object;

class RoutineRunner {
public:
    RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Starts the routine; it ends when it returns, when the handle is disposed or when
    /// `owner` (if any) is destroyed.
    Subscription Start(Routine routine, const Object* owner, bool stepNow = false);
    void Pass();
    /// Ends every routine whose owner is being destroyed (called before objects are freed).
    void StopDestroyedOwners();
    int RunningCount() const;

private:
    class Node;
    struct Entry {
        std::coroutine_handle<> handle;
        std::uint32_t slot;
    };
    struct SlotInfo {
        Shared<Node> node;
        const Object* owner = nullptr;
        std::uint32_t index = 0;  // position in running_
    };

    void Stop(std::uint32_t slot);
    void Finish(std::size_t index);
    void Compact();
    void Step(std::size_t index);

    std::vector<Entry> running_;
    std::vector<SlotInfo> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Shared<Node>> spareNodes_;
    std::size_t current_ = SIZE_MAX;  // index being resumed
    bool stopCurrent_ = false;
    bool needsCompact_ = false;
};

}  // namespace Platform
