#pragma once
// Keyboard keys the game reads, with their names as input scripts write them.

#include <optional>
#include <string_view>

namespace Platform {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Escape, Return,
    Count
};

/// "A".."Z", "Up", "Down", "Left", "Right", "Space", "Escape", "Return" (case-insensitive).
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Platform
