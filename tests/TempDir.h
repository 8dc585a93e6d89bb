#pragma once
// A fresh temporary folder for one test, removed with everything in it when the test
// ends; files are written into it by relative path. ReadFile reads a file back whole.

#include <filesystem>
#include <string>
#include <string_view>

namespace SandforgeTest {

class TempDir {
public:
    /// Path() is empty when no folder could be made.
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }

    /// Writes `text` to Path()/relative, making the folders on the way; returns the file.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

/// The bytes of `path`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace SandforgeTest
