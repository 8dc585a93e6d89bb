#pragma once
// A settings store that hands every call to the save file's store and tells a listener
// after each save point: a write outside a batch, or the outermost batch's commit. The
// browser copies its save to IndexedDB there (SaveListener).

#include <memory>

#include "Platform/Storage/SettingsStore.h"

class SaveListener;

class SavePointStore final : public Platform::SettingsStore {
public:
    /// `listener` outlives the store.
    SavePointStore(std::unique_ptr<Platform::SettingsStore> store, SaveListener& listener);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteAll() override;
    void BeginBatch() override;
    void CommitBatch() override;
    bool CommitLastBatch(std::string* error) override;

private:
    void Written();

    std::unique_ptr<Platform::SettingsStore> store_;
    SaveListener& listener_;
    int batchDepth_ = 0;
};
