#pragma once
// Module Storage. Owns the settings stores (SQLite file, in memory).
// Uses Core (log).
//
// The player's saved progress as a flat key-value store of integers and floats.
// The game talks to this interface; SqliteSettingsStore keeps it on disk, MemorySettingsStore serves tests.

#include <string>
#include <string_view>

namespace Platform {

/// Key-value store of integers and floats: the player's saved progress.
/// Ints and floats share one key namespace: a key holds either an int or a float, and a Set of the other
/// kind replaces it. Reading a key as the kind it does not hold returns the default, as if it were absent.
class SettingsStore {
public:
    virtual ~SettingsStore();

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// True when the key holds a value of either kind.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteAll() = 0;

    /// Groups the writes until CommitBatch into one transaction (nesting counts; only the outermost commits).
    virtual void BeginBatch() = 0;
    virtual void CommitBatch() = 0;
    /// The last save before the game ends: ends every open batch and writes what is not saved yet,
    /// waiting a little (two seconds) for another program's lock. False, with *error set to one line,
    /// when the progress could not be written; the caller says so, the store logs nothing about it.
    virtual bool CommitLastBatch(std::string* error) = 0;
};

}  // namespace Platform
