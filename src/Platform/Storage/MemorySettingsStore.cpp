/*
 * Keeps settings in one map from key to an int or a float; the typed public methods all go through
 * the Get and Set templates.
 */
#include "Platform/Storage/MemorySettingsStore.h"

namespace Platform {

template <typename T>
T MemorySettingsStore::Get(std::string_view key, T defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Null when the key holds the other kind: after SetFloat("a", 1.5f), GetInt("a", 7) returns 7.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

template <typename T>
void MemorySettingsStore::Set(std::string_view key, T value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Assigning to the variant also switches its kind. A std::string is built only for a key
        // not yet in the map.
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
void MemorySettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void MemorySettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemorySettingsStore::DeleteAll() { values_.clear(); }

}  // namespace Platform
