#pragma once
// A step-per-frame routine: a C++20 coroutine that takes one step per pass of the
// RoutineRunner. `co_await NextFrame{}` waits one frame. A routine is created suspended
// and does nothing until it is handed to FrameTicker::StartRoutine.

#include <cstddef>
#include <utility>
#include "Platform/Core/Coroutine.h"

namespace Platform {

/// Awaiting this ends the routine's step; it resumes on the runner's next pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from a size-class free list: starting a routine in a steady game
        // reuses memory instead of calling the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to its runner.
    std::coroutine_handle<> Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Platform
