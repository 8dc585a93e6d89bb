#include "Platform/Input/Key.h"

#include <array>
#include <cctype>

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
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        return static_cast<Key>(std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    }
    static constexpr std::array<std::pair<std::string_view, Key>, 7> named{{
        {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
        {"Space", Key::Space}, {"Escape", Key::Escape}, {"Return", Key::Return},
    }};
    for (const auto& [text, key] : named) {
        if (equals(text, name)) return key;
    }
    return std::nullopt;
}

}  // namespace Platform
