#pragma once
// The one seeded random source for everything the game draws (--seed). A small
// xoshiro256** generator with unbiased range reduction, so a seed gives the same run on
// every platform and standard library.

#include <cstdint>

namespace Platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    /// Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    /// Uniform float in [min, max).
    float Range(float min, float max);
    /// Uniform float in [0, 1).
    float Value();

private:
    std::uint64_t Next();
    std::uint64_t state_[4]{};
    std::uint64_t seed_ = 1;
};

}  // namespace Platform
