#pragma once
// Decimal numbers in text, as std::to_chars and std::from_chars write and read them, on
// every standard library we build with: libc++ before 14 (the browser build's) has them
// for integers only. The game runs in the "C" locale, so a decimal point is always '.'.

#include <optional>
#include <string_view>

namespace Platform {

class DecimalText {
public:
    /// The shortest decimal that reads back as `value` (0.1f gives 0.1, not
    /// 0.100000001490116), as a double, so JSON shows what a person typed.
    static double Shortest(float value);
    /// All of `text` read as a decimal number as std::from_chars reads one ("-1.5", ".5",
    /// "2e3", "inf"; no '+', no blanks, no hexadecimal); nullopt when it is none or lies
    /// beyond a double's range.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace Platform
