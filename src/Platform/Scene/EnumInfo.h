#pragma once
// The names and numbers of an integer enumeration, so scene files may write a value by
// name ("Emerald") or by number. Game enums provide `EnumInfoOf(E)`, found by lookup in
// the enum's namespace.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class EnumInfo {
public:
    EnumInfo(std::string name, std::vector<std::pair<std::string, int>> values)
        : name_(std::move(name)), values_(std::move(values)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::pair<std::string, int>>& Values() const { return values_; }

    std::optional<int> ValueOf(std::string_view name) const {
        for (const auto& [n, v] : values_) {
            if (n == name) return v;
        }
        return std::nullopt;
    }
    /// The name of a value, or null when the number has none.
    const std::string* NameOf(int value) const {
        for (const auto& [n, v] : values_) {
            if (v == value) return &n;
        }
        return nullptr;
    }

private:
    std::string name_;
    std::vector<std::pair<std::string, int>> values_;
};

}  // namespace Platform
