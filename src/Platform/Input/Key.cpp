/*
 * Turns a key's text name into its enum value by a linear search through a table generated from
 * the key list, so a key added there is found here too.
 */
#include "Platform/Input/Key.h"

#include <cctype>
#include <utility>

namespace Platform {

std::optional<Key> KeyFromName(std::string_view name) {
    auto equals = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The casts matter: tolower is undefined for negative char values other than EOF.
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    };
#define PLATFORM_KEY_NAME(name, value) {#name, Key::name},
    static constexpr std::pair<std::string_view, Key> kNames[] = {PLATFORM_KEY_VALUES(PLATFORM_KEY_NAME)};
#undef PLATFORM_KEY_NAME
    for (const auto& [text, key] : kNames) {
        if (equals(text, name)) return key;
    }
    // Unknown and empty names end here.
    return std::nullopt;
}

}  // namespace Platform
