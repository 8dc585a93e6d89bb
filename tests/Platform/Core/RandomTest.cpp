/*
 * Draws from seeded generators and checks the bounds, spread and repeatability of the results. The
 * integer and float ranges include their minimum and exclude their maximum, and an integer range
 * with no room gives back its minimum. Because the seeds are fixed, the statistical checks see the
 * same draws on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Random;

TEST(RandomTest, IntegersFallInTheHalfOpenRange) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {5, 9}, {0, 100}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    Random random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            seen.insert(v);
        }
        const long span = static_cast<long>(c.max) - c.min;
        // Narrow ranges must also be covered in full: {-3, 3} has to yield all six values from -3
        // to 2. Wider ones cannot be covered by 4000 draws.
        if (span <= 100) {
            EXPECT_EQ(static_cast<long>(seen.size()), span) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, AnEmptyRangeGivesItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(RandomTest, DrawsAreEvenlySpread) {
    Random random(11);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
    // 60000 draws over 6 values average 10000 each with a standard deviation of about 91, so 500
    // leaves wide room.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomTest, FloatsFallInTheHalfOpenRange) {
    Random random(5);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        const float ranged = random.Range(2.0f, 3.0f);
        ASSERT_GE(ranged, 2.0f);
        ASSERT_LT(ranged, 3.0f);
    }
}

TEST(RandomTest, ASeedGivesTheSameSequence) {
    auto draws = [](Random& random) {
        std::vector<int> values;
        values.reserve(50);
        for (int i = 0; i < 50; ++i) values.push_back(random.Range(0, 1000));
        return values;
    };
    Random a(42);
    Random b(42);
    Random c(43);
    const std::vector<int> first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // Seeding again restarts the sequence, although a has already made 50 draws.
    a.Seed(42);
    EXPECT_EQ(draws(a), first);

    Platform::Engine engine(42);
    EXPECT_EQ(engine.GetRandom().Seed(), 42u);
    EXPECT_EQ(draws(engine.GetRandom()), first);
}

}  // namespace
