#include "Platform/Input/Key.h"

#include <cctype>
#include <utility>

namespace Platform {

std::optional<Key> KeyFromName(std::string_view name) {
    auto equals = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    };
    static constexpr std::pair<std::string_view, int> kNames[] = {PLATFORM_KEY_VALUES(PLATFORM_ENUM_NAME)};
    for (const auto& [text, value] : kNames) {
        if (equals(text, name)) return static_cast<Key>(value);
    }
    return std::nullopt;
}

}  // namespace Platform
