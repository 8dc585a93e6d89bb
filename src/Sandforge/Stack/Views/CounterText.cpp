#include "Sandforge/Stack/Views/CounterText.h"

#include <charconv>

namespace Sandforge {

CounterText::CounterText(int current, int max) {
    // The first number stops one short of the end, so the slash always fits.
    char* slash = std::to_chars(buffer_, buffer_ + kChars - 1, current).ptr;
    *slash = '/';
    const char* end = std::to_chars(slash + 1, buffer_ + kChars, max).ptr;
    length_ = static_cast<std::size_t>(end - buffer_);
}

CounterText::CounterText(int value) {
    const char* end = std::to_chars(buffer_, buffer_ + kChars, value).ptr;
    length_ = static_cast<std::size_t>(end - buffer_);
}

}  // namespace Sandforge
