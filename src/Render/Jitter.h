#pragma once
// A fixed pseudo-random number in [0, 1) for a pair of integers: the same every run, so
// every rock has the same lumps and a burst's pieces fly the same way in every picture.

#include <cstdint>

namespace Render {

class Jitter {
public:
    static float Of(int a, int b) {
        std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xFFFFu) / 65536.0f;
    }
};

}  // namespace Render
