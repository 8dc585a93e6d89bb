#pragma once
// Strict reading of the JSON files that scenes, templates and data assets are written
// in: at most kMaxBytes long, nested at most kMaxDepth deep (copies and dumps of the
// parsed value recurse), no duplicate keys. Failures throw a LoadError that locates
// the problem by JSON pointer and, for syntax errors, by line and column.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class JsonFile {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
    static constexpr std::size_t kMaxDepth = 64;

    static nlohmann::json Parse(std::string_view text);
    static nlohmann::json Read(const std::filesystem::path& file);
};

}  // namespace Platform
