#pragma once
// Counts heap allocations made by the whole bench program: the global operator new is
// replaced in AllocationCounter.cpp, so a benchmark can tell how many allocations a
// stretch of engine code made (a steady frame must make none).

#include <cstdint>

namespace Bench {

/// Allocations through any form of operator new since the program started.
std::uint64_t AllocationCount();

}  // namespace Bench
