#include "Platform/Core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Platform {

double DecimalText::Shortest(float value) {
    // A float needs at most 9 significant digits to read back exactly.
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    return value;  // NaN, which equals nothing
}

std::optional<double> DecimalText::Parse(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // strtod also takes what from_chars does not: a sign '+', leading blanks, hexadecimal.
    if (digits.empty() || digits.front() == '+' || std::isspace(static_cast<unsigned char>(digits.front())) != 0 ||
        (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))) {
        return std::nullopt;
    }
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size()) return std::nullopt;
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace Platform
