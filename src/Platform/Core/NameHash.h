#pragma once
// The id of a name: FNV-1a of its bytes, the same in every run and on every machine, so a
// component computes the ids it compares once (animator parameters, sprite names) and the
// per-frame path compares numbers, never strings.

#include <cstdint>
#include <string_view>

namespace Platform {

class NameHash {
public:
    static constexpr int Of(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }
};

}  // namespace Platform
