// Decimal text written and read the way std::to_chars and std::from_chars do, also where
// the standard library lacks them for floating point (the browser build's).

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Platform/Core/DecimalText.h"

namespace {

using Platform::DecimalText;

TEST(DecimalTextTest, ShortestReadsBackAsTheFloatWithTheFewestDigits) {
    struct Case {
        float value;
        double shortest;
    };
    // 1e-45f is stored as about 1.4e-45, the smallest float above zero, yet 1e-45 already reads
    // back as it, so one digit is enough. A third needs eight: 0.33333334.
    const Case cases[] = {
        {0.1f, 0.1},
        {1.0f / 3.0f, 0.33333334},
        {-2.5f, -2.5},
        {16777216.0f, 16777216.0},
        {1e-45f, 1e-45},
        {FLT_MAX, 3.4028235e38},
        {100.0f, 100.0},
        {0.3f, 0.3},
        {123456.79f, 123456.79},
    };
    for (const Case& c : cases) {
        const double shortest = DecimalText::Shortest(c.value);
        EXPECT_EQ(shortest, c.shortest) << c.value;
        EXPECT_EQ(static_cast<float>(shortest), c.value);
    }
    // -0.0 compares equal to 0.0 and NaN to nothing, so these cases look at the sign bit and the
    // class of the value instead.
    EXPECT_TRUE(std::signbit(DecimalText::Shortest(-0.0f)));
    EXPECT_TRUE(std::isinf(DecimalText::Shortest(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(DecimalText::Shortest(std::numeric_limits<float>::quiet_NaN())));
}

TEST(DecimalTextTest, ParseTakesOnlyAWholeNumberInTheFormFromCharsReads) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // An empty value means the text is refused. The whole text has to be used up: "0x10" would
    // stop after its 0, and "1e" lacks its exponent digits. "1e999" is well formed but too large
    // for a double.
    const Case cases[] = {
        {"1.5", 1.5}, {"-2", -2.0}, {".5", 0.5}, {"5.", 5.0}, {"2e3", 2000.0}, {"1E-2", 0.01}, {"0", 0.0},
        {"007", 7.0}, {"+1", {}},   {" 1", {}},  {"1 ", {}},  {"0x10", {}},    {"-0x10", {}},  {"1.5x", {}},
        {"", {}},     {"-", {}},    {"1e", {}},  {"e5", {}},  {"1e999", {}},   {"--1", {}},    {"1,5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalText::Parse(c.text), c.value) << '"' << c.text << '"';
    // A refused text becomes 0.0, which is neither infinite nor NaN, so it fails the check.
    EXPECT_TRUE(std::isinf(DecimalText::Parse("-inf").value_or(0.0)));
    EXPECT_TRUE(std::isnan(DecimalText::Parse("nan").value_or(0.0)));
}

}  // namespace
