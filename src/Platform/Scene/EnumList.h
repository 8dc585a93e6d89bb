#pragma once
// An enumeration's values and names come from one list, a macro of ENTRY(name, value) items:
//     #define SANDFORGE_FROM_SWAP_VALUES(ENTRY) ENTRY(backpack, 0) ENTRY(hands, 1)
//     enum class FromSwap : int { SANDFORGE_FROM_SWAP_VALUES(PLATFORM_ENUM_VALUE) };   // header
//     PLATFORM_ENUM_INFO(FromSwap, SANDFORGE_FROM_SWAP_VALUES)                          // source
// The source's EnumInfoOf gives scene files and dumps the names. Headers need only this file.

namespace Platform {
class EnumInfo;
}

#define PLATFORM_ENUM_VALUE(name, value) \
    name = value,  // NOLINT(bugprone-macro-parentheses): an enumerator's name takes none
#define PLATFORM_ENUM_NAME(name, value) {#name, value},

/// Defines `EnumInfoOf(Enum)` from the list; the source must include Platform/Scene/EnumInfo.h.
#define PLATFORM_ENUM_INFO(Enum, LIST)                                             \
    const ::Platform::EnumInfo& EnumInfoOf(Enum) {                                 \
        static const ::Platform::EnumInfo info(#Enum, {LIST(PLATFORM_ENUM_NAME)}); \
        return info;                                                               \
    }
