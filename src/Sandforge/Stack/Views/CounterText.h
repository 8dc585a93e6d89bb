#pragma once
// The text of a counter, "current/max" or a plain value, in plain decimal integers without
// group separators. Formatted into its own buffer, so a counter refresh allocates nothing.

#include <cstddef>
#include <string_view>

namespace Sandforge {

class CounterText {
public:
    /// "current/max".
    CounterText(int current, int max);
    /// "value".
    explicit CounterText(int value);

    std::string_view View() const { return {buffer_, length_}; }

private:
    // Two 11-character integers and the slash.
    static constexpr std::size_t kChars = 24;
    char buffer_[kChars];
    std::size_t length_ = 0;
};

}  // namespace Sandforge
