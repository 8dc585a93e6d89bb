/*
 * Checks that the memory and SQLite settings stores read back the same values, then puts the
 * SQLite store through locks, lost files and corrupt files. Tables of cases drive the larger
 * tests: a case writes to a store or spoils its file, and the test compares what the store
 * returns, what a separate SQLite connection finds in the file, and what was logged. The fixture
 * gives each test its own folder and an empty log history, and the looping file tests clear both
 * again between cases. A store keeps other stores off its file while it is open, so a test has to
 * reset one before opening the next on the same path.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Storage/MemorySettingsStore.h"
#include "Platform/Storage/SqliteSettingsStore.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Platform::MemorySettingsStore;
using Platform::SettingsStore;
using Platform::SqliteSettingsStore;
using OpenResult = SqliteSettingsStore::OpenResult;
using SandforgeTest::ReadFile;

// The two defaults are values that no case stores, so reading one back can only mean that the key
// is absent or holds the other kind.
constexpr int kNoInt = -12345;
constexpr float kNoFloat = -0.5f;
const char* const kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
// Truncating rewrites an existing file in place rather than putting a new one at the path, a
// difference the loss cases depend on.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A std::mt19937 with a given seed yields the same sequence on every platform, so a failing case
// can be repeated with the same bytes. Each byte is the low eight bits of one draw.
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// Runs SQL on the file through a connection of its own, as another process would.
void RawExec(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    // The message stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

/// The first column of the first row of a query, read through a connection of its own.
std::string RawQuery(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // This text survives if the open or the query fails or no row comes back, so such a result
    // cannot pass for a stored value. A null column reads as "NULL" instead.
    std::string value = "(failed)";
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "NULL";
                return 1;  // The first row is all we need.
            },
            &value, nullptr);
    }
    // SQLite hands out a connection even when opening fails, and it has to be closed in that case
    // too.
    sqlite3_close(db);
    return value;
}

std::string RawRowCount(const fs::path& path) { return RawQuery(path, "SELECT count(*) FROM settings"); }

/// A connection of another program that holds the file's write lock until it rolls back.
sqlite3* HoldWriteLock(const fs::path& path) {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. The caller owns the connection and has to roll back and close it.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    return other;
}

/// Gives each test a fresh folder under the system temp folder.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in their names, which would make subfolders, so
        // anything but letters and digits becomes a dash: "ReadsBackWhatWasWritten/Memory" ends as
        // "ReadsBackWhatWasWritten-Memory". The process id keeps test runs going on at the same
        // time out of each other's folders.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        }
        dir_ = fs::temp_directory_path() / ("sandforge-settings-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(dir_);
        // The history is shared by the whole process, so lines from an earlier test would upset
        // the tests that count or compare them.
        Platform::Log::ClearHistory();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // SetUp creates neither the test folder nor "save" inside it, so opening a store here also
    // checks that it makes the missing folders.
    std::string DbPath() const { return (dir_ / "save" / "settings.db").string(); }

    std::unique_ptr<SqliteSettingsStore> OpenStore(OpenResult expected = OpenResult::Opened) const {
        std::string error;
        // Starts as a value the callers do not expect, so an Open that leaves the result unset is
        // noticed. The returned store can still be null after a failure, which is why callers
        // assert on it before use.
        OpenResult result = OpenResult::Failed;
        auto store = SqliteSettingsStore::Open(DbPath(), &error, &result);
        EXPECT_NE(store, nullptr) << error;
        EXPECT_EQ(result, expected);
        return store;
    }

    /// The main files moved aside next to DbPath() under `tag`, without their side files.
    std::vector<fs::path> AsideFiles(const std::string& tag = "corrupt") const {
        // The whole name has to match: the tag, eight digits, six digits and perhaps one more
        // number, as in "-2". A side file ending in "-wal" therefore does not count as a main
        // file. The order of the results is whatever the directory iterator gives.
        const std::regex pattern(R"(settings\.db\.)" + tag + R"(-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(fs::path(DbPath()).parent_path())) {
            if (std::regex_match(entry.path().filename().string(), pattern)) found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir_;
};

// ---- One behaviour table, run against both stores ----

struct Expect {
    std::string key;
    bool present;
    int asInt;      // read with the default kNoInt
    float asFloat;  // read with the default kNoFloat
};

// One row of the table: a set of writes, and what each key has to read as afterwards. The same
// expectations apply to both stores, and to the file store once more after it is reopened.
struct BehaviourCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
    std::vector<Expect> expect;
};

const BehaviourCase kBehaviourCases[] = {
    {"absent keys read as defaults",
     [](SettingsStore& s) { s.SetInt("a", 1); },
     {{"b", false, kNoInt, kNoFloat}, {"A", false, kNoInt, kNoFloat}, {"", false, kNoInt, kNoFloat}}},
    {"int", [](SettingsStore& s) { s.SetInt("coins", 42); }, {{"coins", true, 42, kNoFloat}}},
    {"int extremes",
     [](SettingsStore& s) {
         s.SetInt("min", INT_MIN);
         s.SetInt("max", INT_MAX);
         s.SetInt("zero", 0);
     },
     {{"min", true, INT_MIN, kNoFloat}, {"max", true, INT_MAX, kNoFloat}, {"zero", true, 0, kNoFloat}}},
    {"float", [](SettingsStore& s) { s.SetFloat("volume", 0.75f); }, {{"volume", true, kNoInt, 0.75f}}},
    {"float extremes",
     [](SettingsStore& s) {
         // The comparisons are exact, so these values must come back bit for bit: the largest
         // float, the negative one nearest zero, and 0.1f, which binary can only approximate.
         s.SetFloat("max", FLT_MAX);
         s.SetFloat("tiny", -FLT_TRUE_MIN);
         s.SetFloat("tenth", 0.1f);
     },
     {{"max", true, kNoInt, FLT_MAX}, {"tiny", true, kNoInt, -FLT_TRUE_MIN}, {"tenth", true, kNoInt, 0.1f}}},
    {"overwrite",
     [](SettingsStore& s) {
         s.SetInt("x", 1);
         s.SetInt("x", 2);
     },
     {{"x", true, 2, kNoFloat}}},
    {"float replaces int",
     [](SettingsStore& s) {
         // A key holds one kind at a time. The later write replaces the value and its kind, so
         // GetInt then returns its default instead of converting 1.5 to 1.
         s.SetInt("x", 5);
         s.SetFloat("x", 1.5f);
     },
     {{"x", true, kNoInt, 1.5f}}},
    {"int replaces float",
     [](SettingsStore& s) {
         s.SetFloat("x", 1.5f);
         s.SetInt("x", 5);
     },
     {{"x", true, 5, kNoFloat}}},
    {"odd keys",
     [](SettingsStore& s) {
         s.SetInt("", 1);
         // Pasted into a statement, the quotes in this key would end the string early and the
         // dashes would comment out the rest, so it only survives if keys are bound or escaped.
         // The next key covers bytes outside ASCII.
         s.SetInt("it's \"quoted\"; --", 2);
         s.SetFloat("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", 3.0f);
     },
     {{"", true, 1, kNoFloat},
      {"it's \"quoted\"; --", true, 2, kNoFloat},
      {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", true, kNoInt, 3.0f}}},
    {"delete all",
     [](SettingsStore& s) {
         s.SetInt("gone", 1);
         s.SetFloat("gone too", 2.0f);
         s.DeleteAll();
         s.SetInt("after", 3);
     },
     {{"gone", false, kNoInt, kNoFloat}, {"gone too", false, kNoInt, kNoFloat}, {"after", true, 3, kNoFloat}}},
    {"nested batch",
     [](SettingsStore& s) {
         s.BeginBatch();
         s.BeginBatch();
         // The two writes sit on either side of the inner commit, so both an inner commit that
         // loses its write and one that closes the whole batch too early would have a chance to
         // show.
         s.SetInt("inner", 1);
         s.CommitBatch();
         s.SetFloat("outer", 2.0f);
         s.CommitBatch();
     },
     {{"inner", true, 1, kNoFloat}, {"outer", true, kNoInt, 2.0f}}},
};

// Reads each key as both kinds, so a value that leaks into the wrong getter is caught as well as a
// wrong value.
void ExpectReads(const SettingsStore& store, const std::vector<Expect>& expect) {
    for (const Expect& e : expect) {
        SCOPED_TRACE("key \"" + e.key + "\"");
        EXPECT_EQ(store.HasKey(e.key), e.present);
        EXPECT_EQ(store.GetInt(e.key, kNoInt), e.asInt);
        EXPECT_EQ(store.GetFloat(e.key, kNoFloat), e.asFloat);
    }
}

struct StoreKind {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::unique_ptr<SettingsStore> (*open)(const std::string& path);
    bool persists;  // whether a second open of the same path sees the first one's writes
};

const StoreKind kStoreKinds[] = {
    {"Memory",
     [](const std::string&) -> std::unique_ptr<SettingsStore> { return std::make_unique<MemorySettingsStore>(); },
     false},
    {"Sqlite",
     [](const std::string& path) -> std::unique_ptr<SettingsStore> {
         std::string error;
         auto store = SqliteSettingsStore::Open(path, &error);
         EXPECT_NE(store, nullptr) << error;
         return store;
     },
     true},
};

// GoogleTest finds this overload by argument type and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class SettingsStoreBehaviour : public SettingsFileTest, public ::testing::WithParamInterface<StoreKind> {};

// Each case gets a file of its own, so keys written by one case cannot satisfy the next. The empty
// history at the end means that none of these ordinary reads and writes logs a warning.
TEST_P(SettingsStoreBehaviour, ReadsBackWhatWasWritten) {
    int index = 0;
    for (const BehaviourCase& c : kBehaviourCases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir_ / ("case" + std::to_string(index++) + ".db")).string();
        auto store = GetParam().open(path);
        ASSERT_NE(store, nullptr);
        c.write(*store);
        ExpectReads(*store, c.expect);
        if (GetParam().persists) {
            SCOPED_TRACE("after reopening");
            // The first store has to be gone before the path is opened again, since a file store
            // refuses a path that another one holds. The second read then comes from the file and
            // not from the first store's cache.
            store.reset();
            store = GetParam().open(path);
            ASSERT_NE(store, nullptr);
            ExpectReads(*store, c.expect);
        }
    }
    EXPECT_EQ(Platform::Log::History(), "");
}

// The last argument makes the test name end in the store's name instead of an index. GoogleTest
// allows only letters, digits and underscores there, so a new entry in kStoreKinds needs such a
// name.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreBehaviour, ::testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The file store ----

using SqliteSettingsStoreTest = SettingsFileTest;

// The row count is read through a second connection, which sees only committed data. It goes from
// 1 after the single write, stays 1 through the inner commit, becomes 3 at the outer one and 0
// after DeleteAll.
TEST_F(SqliteSettingsStoreTest, WritesReachTheFileAtOnceAndBatchesOnlyAtTheOutermostCommit) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // In this mode other connections can read the last committed state while a write transaction
    // is open, which the checks inside the batch depend on.
    EXPECT_EQ(RawQuery(DbPath(), "PRAGMA journal_mode"), "wal");
    store->SetInt("solo", 1);
    EXPECT_EQ(RawRowCount(DbPath()), "1");

    store->BeginBatch();
    store->BeginBatch();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->CommitBatch();
    EXPECT_EQ(RawRowCount(DbPath()), "1") << "an inner commit must not end the transaction";
    store->CommitBatch();
    EXPECT_EQ(RawRowCount(DbPath()), "3");

    store->DeleteAll();
    EXPECT_EQ(RawRowCount(DbPath()), "0");
}

// Each case plants one value with raw SQL, then reads it as both kinds. Integers are clamped and
// not cut to 32 bits: 4294967295 reads as INT_MAX, where cutting would give -1. A fraction is
// dropped, so 7.5 reads as 7 with a warning, while 7.0 loses nothing and stays quiet.
TEST_F(SqliteSettingsStoreTest, StoredValuesBeyondTheirKindReadAsTheNearestOneWithOneWarning) {
    struct Case {
        const char* stored;  // SQL for the value another program left in the file
        int kind;
        int readInt;
        float readFloat;
        bool warns;
    };
    // Ten mebibytes of nines, far more digits than any number type holds. digitString has to
    // outlive the table, which keeps only a pointer into it.
    const std::string digits(10u << 20, '9');
    const std::string digitString = "'" + digits + "'";
    const Case cases[] = {
        {"2147483647", 0, INT_MAX, kNoFloat, false},
        {"2147483648", 0, INT_MAX, kNoFloat, true},
        {"4294967295", 0, INT_MAX, kNoFloat, true},
        {"4611686018427387904", 0, INT_MAX, kNoFloat, true},
        {"-4611686018427387904", 0, INT_MIN, kNoFloat, true},
        {digitString.c_str(), 0, INT_MAX, kNoFloat, true},  // stored as a real, as SQLite converts it
        {"-5", 0, -5, kNoFloat, false},                     // a domain is the reader's to keep
        {"7.0", 0, 7, kNoFloat, false},
        {"7.5", 0, 7, kNoFloat, true},
        {"'coins'", 0, kNoInt, kNoFloat, true},  // no number: absent
        {"NULL", 0, kNoInt, kNoFloat, true},
        {"1e300", 1, kNoInt, FLT_MAX, true},
        {"0.25", 1, kNoInt, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored).substr(0, 30));
        fs::remove_all(dir_);
        // Opening and closing a store once creates the settings table that the raw insert needs,
        // and leaves the file free for it.
        OpenStore().reset();
        const char* column = c.kind == 0 ? "ivalue" : "fvalue";
        RawExec(DbPath(), std::string("INSERT INTO settings(key, kind, ") + column + ") VALUES('v', " +
                              std::to_string(c.kind) + ", " + c.stored + ")");
        // Cleared before the store opens, so a warning counts whether it comes from opening or
        // from reading. Both reads together may produce just one.
        Platform::Log::ClearHistory();
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("v", kNoInt), c.readInt);
        EXPECT_EQ(store->GetFloat("v", kNoFloat), c.readFloat);
        const std::string& log = Platform::Log::History();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.warns ? 1 : 0) << log;
        // The value itself can be megabytes long, so this bound catches a warning that quotes it
        // in full.
        EXPECT_LT(log.size(), 300u);
    }
}

// The error text is compared whole because the caller shows it as it is. The first store goes on
// working after the refusal: its value 3 is what the second one reads once the first has closed.
TEST_F(SqliteSettingsStoreTest, ASaveHeldByAnotherGameIsRefusedUntilItCloses) {
    auto first = OpenStore();
    ASSERT_NE(first, nullptr);
    std::string error;
    OpenResult result = OpenResult::Opened;
    EXPECT_EQ(SqliteSettingsStore::Open(DbPath(), &error, &result), nullptr);
    EXPECT_EQ(result, OpenResult::Failed);
    EXPECT_EQ(error, "Cannot open the settings store " + DbPath() + ": " + SqliteSettingsStore::kInUse);
    first->SetInt("coins", 3);
    first.reset();
    auto second = OpenStore();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInt("coins"), 3);
}

// Three batches are refused while the lock is held, with coins at 10, 11 and 12 and level at 2, 3
// and 4. The store itself answers with the newest values, but the file still holds 1. After the
// lock is gone, writing only volume brings coins 12 and level 4 along, which makes three rows.
TEST_F(SqliteSettingsStoreTest, ALockHeldByAnotherProgramDefersTheSaveToTheNextOneWhole) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    sqlite3* other = HoldWriteLock(DbPath());

    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < 3; ++save) {
        store->BeginBatch();
        store->SetInt("coins", 10 + save);
        store->SetInt("level", 2 + save);
        store->CommitBatch();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000))
        << "a save waited for the lock";
    EXPECT_EQ(store->GetInt("coins"), 12);
    const std::string& log = Platform::Log::History();
    // Three saves failed, but a lock that stays held is reported once and not for each of them.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("another program holds its lock"), std::string::npos) << log;

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "1");
    store->SetFloat("volume", 0.5f);  // the next save point
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "12");
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'level'"), "4");
    EXPECT_EQ(RawRowCount(DbPath()), "3");
}

TEST_F(SqliteSettingsStoreTest, ClosingWithABatchOpenKeepsItsWrites) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->BeginBatch();
    store->SetInt("coins", 9);
    // No commit was made, so the destructor has to write the open batch.
    store.reset();
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 9);
}

TEST_F(SqliteSettingsStoreTest, FailedWritesWarnAndKeepTheCachedValue) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The table is dropped behind the store's back, so its writes fail from here on although the
    // file is still there and can be opened.
    RawExec(DbPath(), "DROP TABLE settings");

    store->SetInt("coins", 5);
    store->BeginBatch();
    store->SetFloat("volume", 0.5f);
    store->CommitBatch();
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    const std::string& log = Platform::Log::History();
    EXPECT_NE(log.find("could not save \"coins\""), std::string::npos) << log;
    EXPECT_NE(log.find("could not save \"volume\""), std::string::npos) << log;

    // Once the file accepts writes again, the next save brings what failed along.
    RawExec(DbPath(),
            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
            "ivalue INTEGER, fvalue REAL)");
    store->SetInt("coins", 6);
    // Only coins was set after the table came back. The second row is volume, carried over from
    // the batch that failed.
    EXPECT_EQ(RawRowCount(DbPath()), "2");
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "6");
}

// In both cases something other than a file blocks the path, so no store can be made there. Open
// has to return null, overwrite the preset result with Failed and give one line that names the
// path.
TEST_F(SqliteSettingsStoreTest, UnopenablePathsFailWithOneLineNamingThePath) {
    const struct {
        const char* name;
        std::function<std::string(const fs::path& dir)> prepare;
    } cases[] = {
        {"path is a directory",
         [](const fs::path& dir) {
             fs::create_directories(dir / "settings.db");
             return (dir / "settings.db").string();
         }},
        {"folder is a file",
         [](const fs::path& dir) {
             fs::create_directories(dir);
             WriteBytes(dir / "blocker", "x");
             return (dir / "blocker" / "settings.db").string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare(dir_);
        std::string error;
        OpenResult result = OpenResult::Opened;
        EXPECT_EQ(SqliteSettingsStore::Open(path, &error, &result), nullptr);
        EXPECT_EQ(result, OpenResult::Failed);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// CommitLastBatch may wait for a lock, unlike an ordinary commit, and hands its failure to the
// caller instead of the log. The first lock is let go after 300 ms and the save succeeds with 2.
// The second is never let go in time, so the value 3 is given up and the file still says 2 at the
// end.
TEST_F(SqliteSettingsStoreTest, TheLastSaveWaitsForAnotherProgramsLockAndReportsWithoutLogging) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    sqlite3* other = HoldWriteLock(DbPath());

    // A lock let go within the wait: the save goes in.
    store->BeginBatch();
    store->SetInt("coins", 2);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    std::string error;
    EXPECT_TRUE(store->CommitLastBatch(&error)) << error;
    // The thread uses the other connection, so it has to finish before this thread runs anything
    // on that connection again.
    release.join();
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "2");

    // A lock held beyond it: the save fails with one line for the caller, and nothing is logged.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Platform::Log::ClearHistory();
    store->BeginBatch();
    store->SetInt("coins", 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store->CommitLastBatch(&error));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900)) << "it did not wait";
    EXPECT_EQ(error, "Cannot save the progress to " + DbPath() + ": another program holds its lock");
    EXPECT_EQ(Platform::Log::History(), "");
    // Closing does not wait and complain a second time.
    const auto closing = std::chrono::steady_clock::now();
    store.reset();
    // The limit lies below the 1900 ms that the failed save took at least, so a second full wait
    // on closing would be caught.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::milliseconds(1500));
    EXPECT_EQ(Platform::Log::History(), "");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "2");
}

// ---- A file lost while the game plays ----

struct LossCase {
    // The file is spoiled while a store has it open. asideTag is null where the test expects no
    // file to be kept under another name.
    const char* name;
    std::function<void(const fs::path& db)> spoil;
    const char* asideTag;  // what the file found at the path is kept as, if one is
};

const LossCase kLossCases[] = {
    {"the file deleted", [](const fs::path& db) { fs::remove(db); }, nullptr},
    {"the file and its side files deleted",
     [](const fs::path& db) {
         for (const std::string suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
     },
     nullptr},
    {"its folder deleted", [](const fs::path& db) { fs::remove_all(db.parent_path()); }, nullptr},
    {"its log deleted", [](const fs::path& db) { fs::remove(db.string() + "-wal"); }, nullptr},
    {"garbage renamed over it",
     [](const fs::path& db) {
         WriteBytes(db.string() + ".new", Garbage(8192, 20));
         // Renaming puts a different file at the path while the store still has the old one open,
         // hence the tag "replaced". The next case changes the very file the store has open, hence
         // "corrupt".
         fs::rename(db.string() + ".new", db);
     },
     "replaced"},
    {"garbage written into it", [](const fs::path& db) { WriteBytes(db, Garbage(8192, 21)); }, "corrupt"},
    {"its header written over",
     [](const fs::path& db) {
         // Opening for both reading and writing keeps the existing content, so only the first 100
         // bytes change, which is the size of an SQLite file header. Opening for writing alone
         // would empty the file.
         std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
         file << Garbage(100, 22);
     },
     "corrupt"},
    {"another save put in its place",
     [](const fs::path& db) {
         const std::string other = db.string() + ".other";
         {
             std::string error;
             auto store = SqliteSettingsStore::Open(other, &error);
             ASSERT_NE(store, nullptr) << error;
             store->SetInt("coins", 99);
         }
         fs::rename(other, db);
     },
     "replaced"},
};

// Three values are saved, the file is spoiled, and then only coins is written. Finding level and
// volume in the file as well shows that the store rewrote everything it had cached and not just
// the last change.
TEST_F(SqliteSettingsStoreTest, AFileLostWhileInUseGetsTheWholeProgressAtTheNextSave) {
    for (const LossCase& c : kLossCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        const fs::path db = DbPath();
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 5);
        store->BeginBatch();
        store->SetInt("level", 2);
        store->SetFloat("volume", 0.5f);
        store->CommitBatch();
        c.spoil(db);
        // Taken before the next save, because that save moves the spoiled file away and puts a new
        // one at the path.
        const std::string spoiled = ReadFile(db);
        Platform::Log::ClearHistory();

        store->SetInt("coins", 6);  // the next save point
        EXPECT_EQ(RawQuery(db, "SELECT ivalue FROM settings WHERE key = 'coins'"), "6");
        EXPECT_EQ(RawQuery(db, "SELECT ivalue FROM settings WHERE key = 'level'"), "2");
        EXPECT_EQ(RawQuery(db, "SELECT fvalue FROM settings WHERE key = 'volume'"), "0.5");
        EXPECT_EQ(RawRowCount(db), "3");
        const std::string& log = Platform::Log::History();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(DbPath() + ": "), std::string::npos) << log;
        EXPECT_NE(log.find("wrote the whole progress to it anew"), std::string::npos) << log;

        if (c.asideTag != nullptr) {
            const std::vector<fs::path> aside = AsideFiles(c.asideTag);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
            // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary
            // data.
            EXPECT_TRUE(ReadFile(aside[0]) == spoiled) << "the file found there is kept as it was";
        }
        if (std::string(c.name) == "another save put in its place") {
            // The other save keeps its 99 under the new name. It is neither lost nor mixed into
            // this game's progress.
            EXPECT_EQ(RawQuery(AsideFiles("replaced").at(0), "SELECT ivalue FROM settings WHERE key = 'coins'"), "99");
        }

        // The new file is this game's: a second game is kept off it, and later saves go on quietly.
        std::string error;
        EXPECT_EQ(SqliteSettingsStore::Open(DbPath(), &error), nullptr);
        EXPECT_NE(error.find(SqliteSettingsStore::kInUse), std::string::npos) << error;
        store->SetInt("coins", 7);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        store.reset();
        store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("coins"), 7);
        EXPECT_EQ(store->GetInt("level"), 2);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    }
}

// Both saves fail because a plain file stands where the folder should be, yet the cache keeps 7 as
// the latest value. CommitLastBatch also reports failure although no batch is open, since there is
// still progress that has not reached the file. Once the blocker is gone, writing level recreates
// the folder and brings coins along.
TEST_F(SqliteSettingsStoreTest, AFileThatCannotBeMadeAgainLeavesTheProgressForTheNextSave) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 5);
    // Its folder gone and a file where the folder was: nothing can be written at the path.
    const fs::path folder = fs::path(DbPath()).parent_path();
    fs::remove_all(folder);
    WriteBytes(folder, "x");
    Platform::Log::ClearHistory();
    store->SetInt("coins", 6);
    store->SetInt("coins", 7);
    const std::string& log = Platform::Log::History();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one warning, not one a save" << log;
    EXPECT_NE(log.find("its file was deleted"), std::string::npos) << log;

    std::string error;
    EXPECT_FALSE(store->CommitLastBatch(&error));
    EXPECT_NE(error.find("Cannot save the progress to " + DbPath() + ": its file was deleted"), std::string::npos)
        << error;

    // Once the path can take a file again, the next save writes everything there.
    fs::remove(folder);
    store->SetInt("level", 1);
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'coins'"), "7");
    EXPECT_EQ(RawQuery(DbPath(), "SELECT ivalue FROM settings WHERE key = 'level'"), "1");
}

// ---- Recovery from a corrupt file ----

struct CorruptCase {
    const char* name;
    std::function<void(const fs::path& db)> spoil;
};

const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const fs::path& db) { WriteBytes(db, Garbage(8192, 1)); }},
    {"garbage with side files",
     [](const fs::path& db) {
         WriteBytes(db, Garbage(4096, 2));
         WriteBytes(db.string() + "-wal", Garbage(4096, 3));
         WriteBytes(db.string() + "-shm", Garbage(32768, 4));
     }},
    {"settings table of another layout",
     [](const fs::path& db) {
         // This is a sound SQLite file, but its columns are not the store's. It has to be treated
         // like a damaged one, since the store could not read or write its rows.
         RawExec(db, "CREATE TABLE settings(name TEXT, value INTEGER); INSERT INTO settings VALUES('coins', 5)");
     }},
    {"settings table without a unique key",
     [](const fs::path& db) {
         // The columns fit this time, but without a unique key one setting could be stored in
         // several rows.
         RawExec(db,
                 "CREATE TABLE settings(key TEXT, kind INTEGER, ivalue INTEGER, fvalue REAL); "
                 "INSERT INTO settings VALUES('coins', 0, 5, NULL)");
     }},
    {"truncated store",
     [](const fs::path& db) {
         {
             std::string error;
             auto store = SqliteSettingsStore::Open(db.string(), &error);
             ASSERT_NE(store, nullptr) << error;
             store->BeginBatch();
             // The long keys spread the data over many pages, so cutting the file in half removes
             // pages that are in use. The block closes the store first, so that its data is in the
             // main file when the size is taken.
             for (int i = 0; i < 500; ++i) store->SetInt("coins " + std::string(40, 'x') + std::to_string(i), i);
             store->CommitBatch();
         }
         fs::resize_file(db, fs::file_size(db) / 2);
     }},
    {"damaged key index",  // A plain read of the table still succeeds; only a check of the file finds this.
     [](const fs::path& db) {
         {
             std::string error;
             auto store = SqliteSettingsStore::Open(db.string(), &error);
             ASSERT_NE(store, nullptr) << error;
             store->SetInt("coins", 5);
         }
         const long page = std::stol(RawQuery(db, "PRAGMA page_size"));
         const long root = std::stol(RawQuery(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
         std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
         // SQLite numbers pages from 1, so with 4096-byte pages root page 3 starts at byte 8192.
         // Exactly one page is overwritten, the root of the index behind the table's primary key,
         // and the table's own pages stay intact.
         file.seekp((root - 1) * page);
         file << Garbage(static_cast<size_t>(page), 5);
     }},
};

// For each kind of damage, the old file and its side files have to be moved with their bytes
// unchanged, and one log line has to name both places. The new store starts without the old coins,
// and it has to open normally the next time.
TEST_F(SqliteSettingsStoreTest, CorruptFilesAreMovedAsideAndAFreshStoreStarts) {
    for (const CorruptCase& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        const fs::path db = DbPath();
        fs::create_directories(db.parent_path());
        c.spoil(db);
        // Records only the files that exist after the damage, and does so before the store opens,
        // because opening moves them.
        std::map<std::string, std::string> original;  // suffix -> bytes
        for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
            if (fs::exists(db.string() + suffix)) original[suffix] = ReadFile(db.string() + suffix);
        }
        Platform::Log::ClearHistory();

        auto store = OpenStore(OpenResult::RecoveredFromCorrupt);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("coins"));

        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        for (const auto& [suffix, bytes] : original) {
            const std::string moved = aside[0].string() + suffix;
            // SQLite rebuilds the shared-memory index whenever it looks at a log, so only its move is checked.
            if (suffix == "-shm") {
                EXPECT_TRUE(fs::exists(moved));
            } else {
                EXPECT_TRUE(ReadFile(moved) == bytes) << moved << " does not hold the original bytes";
            }
        }

        const std::string& log = Platform::Log::History();
        const size_t mention = log.find(aside[0].string());
        ASSERT_NE(mention, std::string::npos) << log;
        const size_t lineStart = log.rfind('\n', mention) + 1;  // npos + 1 == 0 on the first line
        const std::string line = log.substr(lineStart, log.find('\n', mention) - lineStart);
        // The name of the moved file also begins with this path but goes on with a dot. The space
        // makes sure the original path is mentioned by itself.
        EXPECT_NE(line.find(DbPath() + " "), std::string::npos) << line;

        store->SetInt("after", 1);
        store.reset();
        store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("after"), 1);
        EXPECT_FALSE(store->HasKey("coins"));
    }
}

// The two recoveries follow each other so closely that their names may carry the same time, so the
// second needs a name of its own. The contents are compared in either order because the directory
// listing promises none.
TEST_F(SqliteSettingsStoreTest, RepeatedRecoveryNeverOverwritesAnAsideFile) {
    const fs::path db = DbPath();
    fs::create_directories(db.parent_path());
    const std::string first = Garbage(4096, 10);
    const std::string second = Garbage(4096, 11);
    for (const std::string* bytes : {&first, &second}) {
        WriteBytes(db, *bytes);
        // The store returned here is destroyed at the end of the statement, which frees the path
        // for the next round of garbage.
        EXPECT_NE(OpenStore(OpenResult::RecoveredFromCorrupt), nullptr);
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : AsideFiles()) kept.push_back(ReadFile(aside));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE((kept[0] == first && kept[1] == second) || (kept[0] == second && kept[1] == first));
}

}  // namespace
