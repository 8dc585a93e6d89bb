#include "SavePointStore.h"

#include "SaveListener.h"

SavePointStore::SavePointStore(std::unique_ptr<Platform::SettingsStore> store, SaveListener& listener)
    : store_(std::move(store)), listener_(listener) {}

int SavePointStore::GetInt(std::string_view key, int defaultValue) const { return store_->GetInt(key, defaultValue); }

float SavePointStore::GetFloat(std::string_view key, float defaultValue) const {
    return store_->GetFloat(key, defaultValue);
}

bool SavePointStore::HasKey(std::string_view key) const { return store_->HasKey(key); }

void SavePointStore::SetInt(std::string_view key, int value) {
    store_->SetInt(key, value);
    Written();
}

void SavePointStore::SetFloat(std::string_view key, float value) {
    store_->SetFloat(key, value);
    Written();
}

void SavePointStore::DeleteAll() {
    store_->DeleteAll();
    Written();
}

void SavePointStore::BeginBatch() {
    ++batchDepth_;
    store_->BeginBatch();
}

void SavePointStore::CommitBatch() {
    store_->CommitBatch();
    // A commit without a batch is the store's to warn about; it is no save point.
    if (batchDepth_ == 0) return;
    --batchDepth_;
    Written();
}

bool SavePointStore::CommitLastBatch(std::string* error) {
    // The last save point ends every batch: what it wrote is told, whether or not it all went in.
    const bool saved = store_->CommitLastBatch(error);
    batchDepth_ = 0;
    Written();
    return saved;
}

void SavePointStore::Written() {
    if (batchDepth_ == 0) listener_.Saved();
}
