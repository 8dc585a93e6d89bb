/*
 * Looks key names up from a table: letter case does not matter, and unknown names give nullopt.
 */
#include "Platform/Input/Key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using Platform::Key;

TEST(KeyTest, NamesReadCaseInsensitivelyAndUnknownOnesAreRefused) {
    struct Case {
        std::string_view name;
        std::optional<Key> key;
    };
    // "AB" starts with a valid key name, so a match on the first letter alone would fail here.
    const Case cases[] = {
        {"A", Key::A},           {"z", Key::Z},           {"X", Key::X},           {"up", Key::Up},
        {"Return", Key::Return}, {"ESCAPE", Key::Escape}, {"Shift", std::nullopt}, {"", std::nullopt},
        {"AB", std::nullopt},    {"Count", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::KeyFromName(c.name), c.key) << c.name;
    }
}
