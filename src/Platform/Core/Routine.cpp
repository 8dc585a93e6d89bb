/*
 * Takes coroutine frames from per-size free lists and ends the process when a routine throws. Both
 * operators derive the class from the frame size, so a freed block returns to the list it is taken
 * from.
 */
#include "Platform/Core/Routine.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

// Rounds up to whole granules: 65 bytes give (65 + 63) / 64 = class 2, a 128-byte block.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) return ::operator new(size);
    FreeBlock*& head = FreeLists()[cls];
    if (head != nullptr) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    // The full class size is allocated, so the block fits any later frame of its class.
    return ::operator new(cls* kGranule);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    // The dead frame's own first bytes hold the link, so the list needs no extra memory.
    block->next = FreeLists()[cls];
    FreeLists()[cls] = block;
}

void Routine::promise_type::unhandled_exception() noexcept {
    // A routine that throws is a programming error; report it loudly rather than limp on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    std::abort();
}

}  // namespace Platform
