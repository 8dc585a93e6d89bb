#pragma once
// A settings store that lives only in memory: the stand-in for the file store in tests,
// and the read cache inside SqliteSettingsStore.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Storage/SettingsStore.h"

namespace Platform {

class MemorySettingsStore final : public SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteAll() override;
    /// Writes land at once, so a batch groups nothing here.
    void BeginBatch() override {}
    void CommitBatch() override {}
    bool CommitLastBatch(std::string* /*error*/) override { return true; }

    using Values = std::map<std::string, std::variant<int, float>, std::less<>>;
    /// Every key with its value.
    const Values& Entries() const { return values_; }

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    template <typename T>
    void Set(std::string_view key, T value);

    Values values_;
};

}  // namespace Platform
