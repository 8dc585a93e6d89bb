#include "Platform/Storage/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Platform/Core/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

// Opening and the last save before closing may wait for another program's lock; saves during play never
// do (they try again at the next save point).
constexpr int kOpenCloseTimeoutMs = 2000;
// These numbers are stored in the kind column, so they must agree with the CHECK in kCreateTable
// and with files already written.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;

// IF NOT EXISTS accepts an existing table of any layout; PrepareStatements is what detects a
// different one. A row fills ivalue or fvalue according to its kind and leaves the other NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind IN (0, 1)), ivalue INTEGER, fvalue REAL)";

// Side files SQLite would replay into a database of the same name; they travel with a file moved aside.
constexpr const char* kSideSuffixes[] = {"-journal", "-wal", "-shm"};

/// Steps a query to the end, handing each row to onRow; SQLITE_OK when every row was read.
template <typename OnRow>
int ForEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // A failed prepare skips the loop. Each row sets the code back to SQLITE_OK to go on, so the
    // loop ends with SQLITE_DONE or with the error that stopped it.
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        onRow(statement);
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, because the fetch may convert the value and the
    // count must describe the converted text. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool AnyExists(const std::string& base) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link also counts as a name in use.
    if (fs::exists(fs::symlink_status(base, ignored))) return true;
    for (const char* suffix : kSideSuffixes) {
        if (fs::exists(fs::symlink_status(base + suffix, ignored))) return true;
    }
    return false;
}

/// Renames the file and its side files to "<file>.<tag>-<stamp>[-N]" under a name none of them uses yet.
/// Side files go first: should the main rename then fail, the next open still finds the file corrupt.
bool MoveAside(const std::string& file, const char* tag, std::string* aside, std::string* why) {
    const std::string base = file + "." + tag + "-" + LocalTimeStamp();
    std::string target = base;
    for (int n = 1; AnyExists(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    auto move = [&](const std::string& from, const std::string& to) {
        if (!fs::exists(fs::symlink_status(from, ec))) return true;
        fs::rename(from, to, ec);
        if (ec) *why = "cannot move " + from + " to " + to + " (" + ec.message() + ")";
        return !ec;
    };
    for (const char* suffix : kSideSuffixes) {
        if (!move(file + suffix, target + suffix)) return false;
    }
    if (!move(file, target)) return false;
    *aside = target;
    return true;
}

/// Whether another running game holds the file at `path` (its lock is taken).
bool HeldByAnotherGame(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path) : path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    const bool open = (db_ != nullptr && upsert_ != nullptr) || loss_ != Loss::None;
    if (open && !lastSaveFailed_) {
        busyWaitMs_ = kOpenCloseTimeoutMs;
        if (!Flush()) Log::Warning("Settings store " + path_ + ": closed with changes that could not be saved");
    }
    Disconnect();
}

void SqliteSettingsStore::Disconnect() {
    for (sqlite3_stmt** statement : {&upsert_, &deleteAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    // Only now: closing any descriptor of the file drops the process's SQLite locks on it.
    if (lockFd_ >= 0) close(lockFd_);
    lockFd_ = -1;
}

bool SqliteSettingsStore::Lock(std::string* reason) {
    // May create an empty file, which SQLite accepts as a new database. The read-only retry still
    // yields a descriptor to lock, and Connect then reports the file as read-only.
    lockFd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) lockFd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // Without a descriptor SQLite's own open reports the trouble.
    if (lockFd_ < 0) return true;
    // LOCK_NB makes a second store on the same file fail at once instead of waiting. The lock
    // belongs to this open descriptor, so a second store in the same process is refused too.
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    *reason = errno == EWOULDBLOCK ? kInUse : std::string("cannot lock it (") + std::strerror(errno) + ")";
    return false;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, std::string* error,
                                                               OpenResult* result) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = "Cannot open the settings store " + path + ": " + why;
        if (result != nullptr) *result = OpenResult::Failed;
        return nullptr;
    };
    const fs::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) return fail("cannot create its folder (" + ec.message() + ")");
    }
    if (fs::is_directory(file, ec)) return fail("it is a directory");

    std::string reason;
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path));
    if (!store->Lock(&reason)) return fail(reason);
    const Health health = store->Connect(&reason);
    if (health == Health::Unusable) return fail(reason);
    if (health == Health::Good) {
        if (result != nullptr) *result = OpenResult::Opened;
        return store;
    }

    store.reset();  // Closes the broken file before it moves.
    std::string aside;
    std::string moveError;
    if (!MoveAside(path, "corrupt", &aside, &moveError)) return fail("it is corrupt (" + reason + ") and " + moveError);
    Log::Warning("Settings store " + path + " was corrupt (" + reason + "); moved it to " + aside +
                 " and started an empty one");

    store.reset(new SqliteSettingsStore(path));
    if (!store->Lock(&reason) || store->Connect(&reason) != Health::Good) return fail(reason);
    if (result != nullptr) *result = OpenResult::RecoveredFromCorrupt;
    return store;
}

SqliteSettingsStore::Health SqliteSettingsStore::Connect(std::string* reason, bool load) {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Trouble(code, reason);
    sqlite3_busy_timeout(db_, kOpenCloseTimeoutMs);
    // Until the file has proven sound, closing must not checkpoint a leftover log into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        *reason = "the file is read-only";
        return Health::Unusable;
    }

    std::string verdict;
    code = ForEachRow(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    if (code != SQLITE_OK) return Trouble(code, reason);
    if (verdict != "ok") {
        // The first finding spans lines; the log wants one.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        *reason = verdict;
        return Health::Corrupt;
    }

    code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Trouble(code, reason);
    // A settings table of another layout fails to compile these: the file is not one of ours.
    code = PrepareStatements();
    if (code == SQLITE_ERROR) {
        *reason = std::string("unexpected settings table: ") + sqlite3_errmsg(db_);
        return Health::Corrupt;
    }
    if (code != SQLITE_OK) return Trouble(code, reason);

    std::string mode;
    code = ForEachRow(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Trouble(code, reason);
    // A file system without shared memory keeps the rollback journal, and no log beside the file.
    logged_ = mode == "wal";

    if (load) {
        code = ForEachRow(db_, "SELECT key, kind, ivalue, fvalue FROM settings",
                          [&](sqlite3_stmt* row) { CacheRow(row); });
        if (code != SQLITE_OK) return Trouble(code, reason);
    }

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_, 0);
    return Health::Good;
}

void SqliteSettingsStore::CacheRow(sqlite3_stmt* row) {
    const std::string key = ColumnText(row, 0);
    const bool isInt = sqlite3_column_int(row, 1) == kKindInt;
    const int column = isInt ? 2 : 3;
    // The type is read before ColumnText, because converting a column to text leaves its reported
    // type undefined.
    const int type = sqlite3_column_type(row, column);
    const std::string stored = type == SQLITE_INTEGER || type == SQLITE_FLOAT ? ColumnText(row, column) : "no number";
    auto warn = [&](const std::string& readAs) {
        Log::Warning("Settings store " + path_ + ": \"" + key + "\" holds " + stored.substr(0, 40) +
                     (stored.size() > 40 ? "..." : "") + ", outside its range; read as " + readAs);
    };
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        warn("absent");
        return;
    }
    if (!isInt) {
        const double value = sqlite3_column_double(row, column);
        // Compared as doubles, so only values beyond the float range, infinity included, cause a
        // warning; ordinary rounding to float passes silently. NaN passes through clamp unchanged
        // and is caught next.
        const double kept = std::clamp(value, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX));
        if (std::isnan(value)) {
            warn("absent");
            return;
        }
        if (kept != value) warn(std::to_string(kept));
        cache_.SetFloat(key, static_cast<float>(kept));
        return;
    }
    // Wider integers (and reals, which another program may have written) keep the nearest int.
    int kept = 0;
    bool exact = true;
    if (type == SQLITE_INTEGER) {
        const long long value = sqlite3_column_int64(row, column);
        // An ivalue of 3000000000 becomes 2147483647 and is reported as inexact.
        kept = static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
        exact = kept == value;
    } else {
        const double real = sqlite3_column_double(row, column);
        // Must precede the cast, since converting NaN to int is undefined. A real of 2.5 is cut to
        // 2 and warned about, while 2.0 is kept without a warning.
        if (std::isnan(real)) {
            warn("absent");
            return;
        }
        kept = static_cast<int>(std::clamp(real, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
        exact = static_cast<double>(kept) == real;
    }
    if (!exact) warn(std::to_string(kept));
    cache_.SetInt(key, kept);
}

SqliteSettingsStore::Health SqliteSettingsStore::Trouble(int code, std::string* reason) const {
    *reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // The low byte of an extended result code is its primary code: 267 & 0xff gives 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Health::Corrupt : Health::Unusable;
}

int SqliteSettingsStore::PrepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_,
         "INSERT INTO settings(key, kind, ivalue, fvalue) VALUES(?1, ?2, ?3, ?4) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, fvalue = excluded.fvalue"},
        {&deleteAll_, "DELETE FROM settings"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        // Stops at the first failure and leaves the remaining statements null, which the
        // destructor accepts. The persistent flag tells SQLite that they will be kept and reused.
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    // One entry per key, so a batch that sets "a" to 5 and then to 6 saves only the 6.
    unsaved_.insert_or_assign(std::string(key), value);
    // This also retries whatever an earlier failed save left in unsaved_.
    if (batchDepth_ == 0) Flush();
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    unsaved_.insert_or_assign(std::string(key), value);
    if (batchDepth_ == 0) Flush();
}

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    // Earlier unsaved writes would be deleted anyway. Whatever unsaved_ holds at the next Flush
    // was therefore set after the deletion.
    unsaved_.clear();
    deleteAllUnsaved_ = true;
    if (batchDepth_ == 0) Flush();
}

void SqliteSettingsStore::BeginBatch() { ++batchDepth_; }

void SqliteSettingsStore::CommitBatch() {
    if (batchDepth_ == 0) {
        Log::Warning("Settings store " + path_ + ": CommitBatch without a BeginBatch");
        return;
    }
    // Two nested batches take the depth through 1, 2, 1, 0, and only the step to 0 saves.
    if (--batchDepth_ == 0) Flush();
}

bool SqliteSettingsStore::CommitLastBatch(std::string* error) {
    batchDepth_ = 0;
    busyWaitMs_ = kOpenCloseTimeoutMs;
    std::string failure;
    lastSaveFailure_ = &failure;
    const bool saved = Flush();
    lastSaveFailure_ = nullptr;
    busyWaitMs_ = 0;
    lastSaveFailed_ = !saved;
    if (!saved && error != nullptr) *error = "Cannot save the progress to " + path_ + ": " + failure;
    return saved;
}

void SqliteSettingsStore::Complain(const std::string& reason, std::string_view inPlay) {
    if (lastSaveFailure_ != nullptr) {
        if (lastSaveFailure_->empty()) *lastSaveFailure_ = reason;
        return;
    }
    Log::Warning("Settings store " + path_ + ": " + reason + "; " + std::string(inPlay));
}

SqliteSettingsStore::Loss SqliteSettingsStore::CheckFile(std::string* how) {
    struct stat atPath {};
    if (stat(path_.c_str(), &atPath) != 0) {
        // Anything else (a folder that cannot be searched) is for the write to report.
        if (errno != ENOENT && errno != ENOTDIR) return Loss::None;
        *how = "its file was deleted";
        return Loss::Deleted;
    }
    struct stat held {};
    if (lockFd_ >= 0 && fstat(lockFd_, &held) == 0 && (held.st_dev != atPath.st_dev || held.st_ino != atPath.st_ino)) {
        *how = "another file was put in its place";
        return Loss::Replaced;
    }
    // The log holds the saves since the last checkpoint; gone, they would die with the game.
    struct stat logFile {};
    if (logged_ && stat((path_ + "-wal").c_str(), &logFile) != 0 && errno == ENOENT) {
        *how = "its log file " + path_ + "-wal was deleted";
        return Loss::LogDeleted;
    }
    if (lockFd_ >= 0) {
        char header[16] = {};
        if (pread(lockFd_, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
            std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
            *how = "its file was written over";
            return Loss::WrittenOver;
        }
    }
    // Pages kept in memory would hide what was written into the file behind SQLite's back.
    sqlite3_db_release_memory(db_);
    std::string verdict;
    const int code = ForEachRow(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        verdict = sqlite3_errmsg(db_);
    else if (code != SQLITE_OK)
        return Loss::None;  // busy or the like: nothing to tell
    if (verdict == "ok") return Loss::None;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    *how = "its file was written over (" + verdict.substr(0, 80) + ")";
    return Loss::WrittenOver;
}

bool SqliteSettingsStore::HoldFile() {
    if (db_ != nullptr) {
        std::string how;
        const Loss loss = CheckFile(&how);
        if (loss == Loss::None) return true;
        loss_ = loss;
        lost_ = how;
        warnedLoss_ = false;
        // Nothing more goes into the lost file: the cache holds the whole progress.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Disconnect();
        // The log and index beside the path were the lost file's; replayed into a new file they would spoil it.
        std::error_code ignored;
        for (const char* suffix : kSideSuffixes) fs::remove(path_ + suffix, ignored);
    }
    auto fail = [this](const std::string& why) {
        Disconnect();
        if (!warnedLoss_ || lastSaveFailure_ != nullptr)
            Complain(lost_ + ", and " + why, "the progress waits for the next save");
        warnedLoss_ = true;
        return false;
    };
    std::error_code ec;
    // What sits at the path now is not this store's file (unless only its log was lost): it is kept aside.
    if (loss_ != Loss::LogDeleted && fs::exists(fs::symlink_status(path_, ec))) {
        if (HeldByAnotherGame(path_)) return fail(std::string("its path is taken: ") + kInUse);
        std::string aside;
        std::string why;
        if (!MoveAside(path_, loss_ == Loss::WrittenOver ? "corrupt" : "replaced", &aside, &why)) return fail(why);
        lostAside_ = aside;
        loss_ = Loss::Deleted;
    }
    const fs::path file(path_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string reason;
    if (!Lock(&reason)) return fail(reason);
    // The file may still hold an older save, which the cache replaces whole.
    if (Connect(&reason, false) != Health::Good) return fail("cannot write a new file (" + reason + ")");
    unsaved_ = cache_.Entries();
    deleteAllUnsaved_ = true;
    return true;
}

bool SqliteSettingsStore::Flush() {
    if (unsaved_.empty() && !deleteAllUnsaved_) return true;
    if (!HoldFile()) return false;
    sqlite3_busy_timeout(db_, busyWaitMs_);
    const int begun = sqlite3_step(begin_);
    sqlite3_reset(begin_);
    if ((begun & 0xff) == SQLITE_BUSY) {
        if (!warnedBusy_ || lastSaveFailure_ != nullptr)
            Complain("another program holds its lock", "the save waits for the next one");
        warnedBusy_ = true;
        return false;
    }
    if (begun != SQLITE_DONE) {
        WarnWriteFailed("start a save");
        return false;
    }
    bool written = true;
    if (deleteAllUnsaved_ && !Run(deleteAll_)) {
        WarnWriteFailed("delete all settings");
        written = false;
    }
    for (const auto& [key, value] : unsaved_) {
        if (const int* number = std::get_if<int>(&value)) {
            BindKey(key, kKindInt);
            sqlite3_bind_int(upsert_, 3, *number);
            sqlite3_bind_null(upsert_, 4);
        } else {
            BindKey(key, kKindFloat);
            sqlite3_bind_null(upsert_, 3);
            sqlite3_bind_double(upsert_, 4, std::get<float>(value));
        }
        // Every failing key is named, so the log shows what was not saved.
        if (!Run(upsert_)) {
            WarnWriteFailed("save \"" + key + "\"");
            written = false;
        }
    }
    if (written && Run(commit_)) {
        unsaved_.clear();
        deleteAllUnsaved_ = false;
        warnedBusy_ = false;
        if (loss_ != Loss::None) {
            Log::Warning("Settings store " + path_ + ": " + lost_ +
                         " while the game ran; wrote the whole progress to it anew" +
                         (lostAside_.empty() ? "" : " (what was there is now " + lostAside_ + ")"));
            loss_ = Loss::None;
            lost_.clear();
            lostAside_.clear();
        }
        return true;
    }
    if (written) WarnWriteFailed("save");
    // A transaction left open would swallow every later write.
    if (sqlite3_get_autocommit(db_) == 0) Run(rollback_);
    return false;
}

void SqliteSettingsStore::BindKey(std::string_view key, int kind) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
    sqlite3_bind_text(upsert_, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, kind);
}

bool SqliteSettingsStore::Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    // The reset makes the statement ready for its next use and ends its hold on the database. The
    // outcome was taken from the step before it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

void SqliteSettingsStore::WarnWriteFailed(std::string_view action) {
    Complain("could not " + std::string(action) + ": " + sqlite3_errmsg(db_), "it is tried again at the next save");
}

}  // namespace Platform
