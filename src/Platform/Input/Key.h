#pragma once
// Keyboard keys the game reads, with their names as input scripts write them. One list
// gives the values and the names (as Platform/Scene/EnumList.h does for scene enums; the
// input module sits below the scene module, so it spells the two uses out).

#include <optional>
#include <string_view>

// A table, several keys a line.
// clang-format off
#define PLATFORM_KEY_VALUES(ENTRY)                                                                 \
    ENTRY(A, 0) ENTRY(B, 1) ENTRY(C, 2) ENTRY(D, 3) ENTRY(E, 4) ENTRY(F, 5) ENTRY(G, 6)            \
    ENTRY(H, 7) ENTRY(I, 8) ENTRY(J, 9) ENTRY(K, 10) ENTRY(L, 11) ENTRY(M, 12) ENTRY(N, 13)        \
    ENTRY(O, 14) ENTRY(P, 15) ENTRY(Q, 16) ENTRY(R, 17) ENTRY(S, 18) ENTRY(T, 19) ENTRY(U, 20)     \
    ENTRY(V, 21) ENTRY(W, 22) ENTRY(X, 23) ENTRY(Y, 24) ENTRY(Z, 25) ENTRY(Up, 26) ENTRY(Down, 27) \
    ENTRY(Left, 28) ENTRY(Right, 29) ENTRY(Space, 30) ENTRY(Escape, 31) ENTRY(Return, 32)         \
    ENTRY(Back, 33)
// clang-format on

namespace Platform {

#define PLATFORM_KEY_ENUMERATOR(name, value) \
    name = value,  // NOLINT(bugprone-macro-parentheses): an enumerator's name takes none
enum class Key : int { PLATFORM_KEY_VALUES(PLATFORM_KEY_ENUMERATOR) Count };
#undef PLATFORM_KEY_ENUMERATOR

/// A key by its name in the list above ("A", "Up", "Return", ...), case-insensitive.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Platform
