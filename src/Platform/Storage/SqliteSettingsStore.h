#pragma once
// The player's saved progress in an SQLite file. Reads come from a cache loaded at open; a write outside a
// batch, or a batch at its commit, goes to the file in one transaction, so a crash loses nothing that was
// committed. A corrupt file is moved aside, not lost. One game at a time holds a save: a second one to open it
// is refused. Another program holding SQLite's lock never stalls a frame: the save waits for the next commit.
// A file deleted, replaced or written over while the game plays is noticed at the next commit, which writes
// the whole progress to the path anew.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Storage/MemorySettingsStore.h"
#include "Platform/Storage/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// A failed write (disk full, file gone, locked by another program) logs a warning, keeps the new value in
/// the cache and tries again, with every change since, at the next commit; it never throws.
class SqliteSettingsStore final : public SettingsStore {
public:
    enum class OpenResult { Opened, RecoveredFromCorrupt, Failed };
    static constexpr const char* kInUse = "the save is in use by another running game";

    /// Opens (creating the folders and file when absent) the store at path. On a corrupt file: moves it aside
    /// in the same folder as "<file>.corrupt-<YYYYMMDD-HHMMSS>" (never overwrite an existing aside file; add a
    /// counter suffix if needed), logs one warning line naming both paths, and starts a fresh empty store.
    /// Returns null with *error set to one clear line naming the path when it cannot be opened at all (e.g. the
    /// folder is not writable, the path is a directory, another running game holds it: kInUse).
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error,
                                                     OpenResult* result = nullptr);

    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;
    /// Writes what is still unsaved (waiting a little for another program's lock), then closes the file.
    ~SqliteSettingsStore() override;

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
    enum class Health { Good, Corrupt, Unusable };
    /// What became of the file this store opened: still its own, or how it was lost.
    enum class Loss { None, Deleted, LogDeleted, Replaced, WrittenOver };

    explicit SqliteSettingsStore(std::string path);
    /// Takes the lock that keeps a second game off this save; false when another game holds it.
    bool Lock(std::string* reason);
    /// Opens the file, checks it and (with `load`) loads the cache; *reason says what went wrong otherwise.
    Health Connect(std::string* reason, bool load = true);
    Health Trouble(int code, std::string* reason) const;
    /// Puts one stored row into the cache; a value beyond its kind's range is read as the nearest one
    /// (and one that is no number as absent), with a warning.
    void CacheRow(sqlite3_stmt* row);
    int PrepareStatements();
    /// Writes every change since the last save in one transaction; false (changes kept) when that failed.
    bool Flush();
    /// Whether the path still names the file this store holds and that file is still a sound store.
    Loss CheckFile(std::string* how);
    /// Makes sure a file of this store's own is open at the path: after a loss, the side files of the
    /// lost one go, a file found at the path is moved aside, and a fresh file takes the whole cache as
    /// its changes. False when no file could be had.
    bool HoldFile();
    /// Closes the connection and lets go of the lock, without writing into the file.
    void Disconnect();
    /// In play a warning with what follows from it; during the last save, the first reason is kept for
    /// the caller instead.
    void Complain(const std::string& reason, std::string_view inPlay);
    /// Binds the key and kind of the pending upsert.
    void BindKey(std::string_view key, int kind);
    /// Runs a write statement to the end and makes it ready for reuse; false when SQLite refused it.
    bool Run(sqlite3_stmt* statement);
    void WarnWriteFailed(std::string_view action);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    MemorySettingsStore cache_;
    // Changes not yet in the file: values by key, and whether everything is to be deleted first.
    std::map<std::string, std::variant<int, float>, std::less<>> unsaved_;
    bool deleteAllUnsaved_ = false;
    bool warnedBusy_ = false;
    int batchDepth_ = 0;
    int lockFd_ = -1;
    /// The file keeps its recent saves in a log beside it ("-wal").
    bool logged_ = false;
    /// How long a commit waits for another program's lock: not at all in play.
    int busyWaitMs_ = 0;
    /// How the file was lost, until the whole progress is in a new one.
    Loss loss_ = Loss::None;
    std::string lost_;
    /// Where the file found at the path went, if one was.
    std::string lostAside_;
    bool warnedLoss_ = false;
    /// Where the last save keeps its reason for failing; null otherwise.
    std::string* lastSaveFailure_ = nullptr;
    /// The last save failed and was reported: closing does not wait and try again.
    bool lastSaveFailed_ = false;
};

}  // namespace Platform
