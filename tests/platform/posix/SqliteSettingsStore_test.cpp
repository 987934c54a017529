// What the SQLite file adds to the store contract: persistence, durability, refusal of foreign or
// broken files, and the error kinds of a full or closed disk.
#include "platform/posix/SqliteSettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Errors.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using Platform::CorruptStoreError;
using Platform::SqliteSettingsStore;
using ::testing::HasSubstr;
using TestSupport::ReadFile;
using TestSupport::TempDir;
using TestSupport::WriteFile;

// Runs SQL over a connection of its own, outside the store. A failed ASSERT in a helper returns
// from the helper alone; the calling test goes on.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The text is copied because sqlite3_free releases the original, and the result is checked
    // after closing so that a failing statement does not leave the connection open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

TEST(SqliteSettingsStore, ValuesAndTheirTypesSurviveReopening) {
    TempDir dir;
    {
        // The inner scope closes this store, so the values below come from the file and not from
        // memory.
        SqliteSettingsStore store(dir.Str());
        store.SetInt("Language", 28);
        store.SetString("IsAdmobNpa", "1");
        store.SetString("Number", "10");
    }
    SqliteSettingsStore store(dir.Str());
    EXPECT_EQ(store.FilePath(), dir.Str() + "/settings.db");
    EXPECT_EQ(store.GetInt("Language"), 28);
    // A number is not converted to text: asking for the key as a string gives the default.
    EXPECT_EQ(store.GetString("Language", "d"), "d");
    EXPECT_EQ(store.GetString("IsAdmobNpa"), "1");
    // The reverse holds as well: "10" was stored as text, so GetInt returns the default -1 and not
    // 10.
    EXPECT_EQ(store.GetInt("Number", -1), -1);
}

TEST(SqliteSettingsStore, CreatesMissingParentDirectories) {
    TempDir dir;
    const std::string nested = dir.Str() + "/a/b/c";
    SqliteSettingsStore store(nested);
    store.SetInt("IsMute", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested + "/settings.db"));
}

TEST(SqliteSettingsStore, AWriteIsOnDiskWhenTheCallReturns) {
    TempDir dir;
    // The child sets a value and ends at once, without closing the store: a crash right after.
    const auto outcome = TestSupport::RunInChildProcess([&] {
        SqliteSettingsStore store(dir.Str());
        store.SetInt("UserRatedUs", 1);
        store.SetString("IsUnityAdsConsent", "true");
        return std::string();
    });
    ASSERT_EQ(outcome.kind, TestSupport::ChildOutcome::Kind::Passed) << outcome.message;
    SqliteSettingsStore store(dir.Str());
    EXPECT_EQ(store.GetInt("UserRatedUs"), 1);
    EXPECT_EQ(store.GetString("IsUnityAdsConsent"), "true");
}

TEST(SqliteSettingsStore, UsesTheWriteAheadLog) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Str());
        // The set is needed: a new store leaves its file at 0 bytes until then, and there would be
        // no header to look at.
        store.SetInt("IsMute", 0);
    }
    // Bytes 18 and 19 of a SQLite header are 2 for a database in WAL mode.
    const std::string header = ReadFile(dir.Str() + "/settings.db").substr(0, 20);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

// Another process's view of the file: its data version changes with every commit made by the
// store, and only then.
class Observer {
public:
    // The baseline is taken here, so an observer must be built after the preparing writes and
    // before those under test. SQLite's data_version can be compared only between reads on the
    // same connection, which is why this one stays open for the object's life.
    explicit Observer(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        _first = Version();
    }
    ~Observer() { sqlite3_close(_db); }
    // Asks SQLite afresh on each call; the stored baseline does not move, so a commit once seen
    // stays seen.
    bool SawACommit() const { return Version() != _first; }

private:
    long long Version() const {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "PRAGMA data_version", -1, &stmt, nullptr);
        // The column has to be read before the statement is finalized. If no row comes, the
        // version is -1.
        const long long version =
            sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        // An unfinalized statement would make sqlite3_close in the destructor fail with
        // SQLITE_BUSY and leave the connection open.
        sqlite3_finalize(stmt);
        return version;
    }
    sqlite3* _db = nullptr;
    long long _first = 0;
};

TEST(SqliteSettingsStore, OpeningANewStoreWritesNothingUntilItsFirstSet) {
    TempDir dir;
    const std::string path = dir.Str() + "/settings.db";
    {
        SqliteSettingsStore store(dir.Str());
        // Reads have to work while the file has no table yet; they answer with the defaults given.
        EXPECT_FALSE(store.HasKey("IsMute"));
        EXPECT_EQ(store.GetInt("IsMute", 7), 7);
        EXPECT_EQ(store.GetString("IsAdmobNpa", "none"), "none");
    }
    // Opening does create the file, but leaves it empty and starts no write-ahead log.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    // Reopening the empty file shows that the first set can still prepare it for storing values.
    SqliteSettingsStore store(dir.Str());
    store.SetInt("IsMute", 1);
    EXPECT_EQ(store.GetInt("IsMute"), 1);
}

// A set that leaves the stored value as it is commits nothing; one that changes it commits.
struct Rewrite {
    const char* name;
    // Runs in a store that is closed again before the observer starts, so its commits are not
    // counted.
    void (*before)(SqliteSettingsStore&);
    // Runs in a newly opened store, which has to learn the present value from the file to know
    // whether a set changes it.
    void (*again)(SqliteSettingsStore&);
    bool commits;
};

// Has no members of its own; it exists to give the tests GetParam().
class SqliteSettingsStoreRewrite : public ::testing::TestWithParam<Rewrite> {};

TEST_P(SqliteSettingsStoreRewrite, CommitsOnlyWhatChanges) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Str());
        GetParam().before(store);
    }
    SqliteSettingsStore store(dir.Str());
    // Must stand between the two steps: earlier it could see the preparing commit, later it would
    // miss the one under test.
    Observer observer(store.FilePath());
    GetParam().again(store);
    EXPECT_EQ(observer.SawACommit(), GetParam().commits);
    // Opened while the first store is still open, so this compares what is in the file with what
    // that store answers. Both getters are asked because the value may be a number or a text, and
    // the defaults -1 and "-" differ from the values the cases store.
    SqliteSettingsStore reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("IsMute", -1), store.GetInt("IsMute", -1));
    EXPECT_EQ(reopened.GetString("IsMute", "-"), store.GetString("IsMute", "-"));
}

// Number 0 and text "0" are different values, so replacing one with the other must commit although
// they look alike. The names become part of the test names, where GoogleTest does not accept
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteSettingsStoreRewrite,
    ::testing::Values(
        Rewrite{"SameNumber", [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); },
                [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); }, false},
        Rewrite{"SameText", [](SqliteSettingsStore& s) { s.SetString("IsMute", "0"); },
                [](SqliteSettingsStore& s) { s.SetString("IsMute", "0"); }, false},
        Rewrite{"OtherNumber", [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); },
                [](SqliteSettingsStore& s) { s.SetInt("IsMute", 1); }, true},
        Rewrite{"NumberOverText", [](SqliteSettingsStore& s) { s.SetString("IsMute", "0"); },
                [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); }, true},
        Rewrite{"TextOverNumber", [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); },
                [](SqliteSettingsStore& s) { s.SetString("IsMute", "0"); }, true},
        Rewrite{"NewKey", [](SqliteSettingsStore& s) { s.SetInt("Language", 10); },
                [](SqliteSettingsStore& s) { s.SetInt("IsMute", 0); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, HeldSetsAreReadBackAndCommittedTogetherByWriteHeld) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Str());
        // Gives "Language" a stored value of 10, so the held sets below include a change to an
        // existing key as well as new keys.
        store.SetInt("Language", 10);
    }
    SqliteSettingsStore store(dir.Str());
    Observer observer(store.FilePath());
    store.HoldWrites();
    store.SetInt("IsMute", 0);
    store.SetInt("Language", 28);
    store.SetString("IsAdmobNpa", "1");
    // While writes are held, the store answers from the held values: "Language" reads 28 although
    // the file still has 10.
    EXPECT_EQ(store.GetInt("IsMute", -1), 0);
    EXPECT_EQ(store.GetInt("Language"), 28);
    EXPECT_EQ(store.GetString("IsAdmobNpa"), "1");
    // Checked before WriteHeld, as the observer cannot tell later which call made the commit.
    EXPECT_FALSE(observer.SawACommit());
    store.WriteHeld();
    EXPECT_TRUE(observer.SawACommit());
    // The first store is still open, so its closing cannot be what put the values in the file.
    SqliteSettingsStore other(dir.Str());
    EXPECT_EQ(other.GetInt("IsMute", -1), 0);
    EXPECT_EQ(other.GetInt("Language"), 28);
    EXPECT_EQ(other.GetString("IsAdmobNpa"), "1");
}

TEST(SqliteSettingsStore, AfterWriteHeldEverySetIsOnDiskWhenTheCallReturns) {
    TempDir dir;
    const auto outcome = TestSupport::RunInChildProcess([&] {
        // Never closed: the process ends as in a crash right after the last set.
        auto* store = new SqliteSettingsStore(dir.Str());
        store->HoldWrites();
        store->SetInt("IsMute", 0);
        store->WriteHeld();
        // WriteHeld also ends the holding. The earlier held value was 0, so reading 1 below proves
        // that this later set reached the disk without another WriteHeld.
        store->SetInt("IsMute", 1);
        store->SetString("IsUnityAdsConsent", "true");
        return std::string();
    });
    ASSERT_EQ(outcome.kind, TestSupport::ChildOutcome::Kind::Passed) << outcome.message;
    SqliteSettingsStore store(dir.Str());
    EXPECT_EQ(store.GetInt("IsMute"), 1);
    EXPECT_EQ(store.GetString("IsUnityAdsConsent"), "true");
}

TEST(SqliteSettingsStore, HeldSetsAreWrittenWhenTheStoreCloses) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Str());
        store.HoldWrites();
        // No WriteHeld follows: the end of the scope alone has to write the value.
        store.SetInt("IsMute", 1);
    }
    SqliteSettingsStore store(dir.Str());
    EXPECT_EQ(store.GetInt("IsMute"), 1);
}

// Each case leaves a file at settings.db that is not our store; opening must refuse it, name it,
// and leave every byte of it as it was.
struct ForeignFile {
    const char* name;
    // Must leave the file complete and closed, because the test takes its snapshot of the bytes
    // right after this returns.
    void (*make)(const std::string& path);
};

// About 21000 bytes of text, so the file is larger than a database header but does not begin like
// one.
void NotADatabase(const std::string& path) {
    std::string garbage;
    for (int i = 0; i < 500; ++i) garbage += "these are someone's notes, not a database\n";
    WriteFile(path, garbage);
}
// A valid SQLite database without a settings table, so the header alone cannot decide; the schema
// has to be looked at.
void ForeignDatabase(const std::string& path) {
    RunSql(path,
           "CREATE TABLE contacts(name TEXT, phone TEXT); "
           "INSERT INTO contacts VALUES('Ana', '123');");
}
// The table name matches but the columns do not, so finding a table called settings is not enough.
void SettingsTableOfAnotherShape(const std::string& path) {
    RunSql(path,
           "CREATE TABLE settings(name TEXT, value BLOB); "
           "INSERT INTO settings VALUES('x', x'00');");
}
// Our columns, but writes could not upsert on the key (found by the settings store fuzzer: the
// store opened it and then failed with an IoError when preparing its writes).
void SettingsTableNotKeyedByKey(const std::string& path) {
    RunSql(path,
           "CREATE TABLE settings(key TEXT NOT NULL, int_value INTEGER, text_value TEXT); "
           "INSERT INTO settings VALUES('IsMute', 1, NULL);");
}
// The key is unique only together with int_value: ('IsMute', 0) and ('IsMute', 1) could both
// exist, and an upsert on key alone has no matching constraint.
void SettingsTableWithACompositeKey(const std::string& path) {
    RunSql(path,
           "CREATE TABLE settings(key TEXT, int_value INTEGER, text_value TEXT, "
           "PRIMARY KEY(key, int_value));");
}
// Our columns keyed right, but of a type that changes what is stored (found by the settings
// store fuzzer: "text_value TEXQ" has numeric affinity, so the text "1" read back as no text), or
// that the store cannot write, or with a trigger that changes the writes.
void TextColumnOfNumericType(const std::string& path) {
    // SQLite derives affinity from parts of the type name. TEXQ contains none of those it knows,
    // such as TEXT, CHAR or INT, and so falls to NUMERIC, which turns "1" into the integer 1.
    RunSql(path,
           "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value "
           "TEXQ);");
}
// SQLite computes a generated column itself and refuses to have it set by INSERT or UPDATE, so no
// text could be stored.
void GeneratedTextColumn(const std::string& path) {
    RunSql(path,
           "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
           "text_value TEXT GENERATED ALWAYS AS (key) VIRTUAL);");
}
// RAISE(IGNORE) drops the insert without an error: a set of a new key would appear to succeed and
// store nothing.
void TriggerOnSettings(const std::string& path) {
    RunSql(
        path,
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT); "
        "CREATE TRIGGER keep BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END;");
}
// Name and column names match those of a store, but SQLite views cannot be written to directly;
// the kind of object has to be checked as well.
void SettingsView(const std::string& path) {
    RunSql(path,
           "CREATE TABLE t(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT); "
           "CREATE VIEW settings AS SELECT key, int_value, text_value FROM t;");
}
// A store of ours whose header names a newer format than this SQLite knows (found by the
// settings store fuzzer: "unsupported file format" came out as an IoError).
void StoreWithHeaderByte(const std::string& path, std::size_t offset, std::string bytes) {
    // Rollback-journal mode keeps the whole content in the main file, so the bytes can be edited
    // there with no log beside it.
    RunSql(path,
           "PRAGMA journal_mode=DELETE; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
           "int_value INTEGER, text_value TEXT); INSERT INTO settings VALUES('IsMute', 1, NULL);");
    std::string file = ReadFile(path);
    // Overwrites as many bytes as it is given, so the file keeps its length and page layout.
    file.replace(offset, bytes.size(), bytes);
    WriteFile(path, file);
}
void NewerSchemaFormat(const std::string& path) {
    // The schema format is a four-byte big-endian number at offset 44, set here to 5 where SQLite
    // knows up to 4. The length must be passed: the literal starts with a zero byte and would
    // otherwise make an empty string.
    StoreWithHeaderByte(path, 44, std::string("\0\0\0\5", 4));
}
// A read version above 2 means that SQLite must not even read the file.
void NewerReadVersion(const std::string& path) { StoreWithHeaderByte(path, 19, "\3"); }
// With just the write version raised, SQLite can still read the file but treats it as read-only,
// so a check that merely reads would let it through.
void NewerWriteVersion(const std::string& path) { StoreWithHeaderByte(path, 18, "\3"); }
// A row whose key differs from its index entry: the quick check passes it, reads then fail as
// "malformed" (found by the settings store fuzzer, as an IoError of a store that had opened).
void IndexThatDisagreesWithItsTable(const std::string& path) {
    RunSql(path,
           "PRAGMA journal_mode=DELETE; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
           "int_value INTEGER, text_value TEXT); INSERT INTO settings VALUES('IsMute', 1, NULL);");
    std::string file = ReadFile(path);
    // Finds the first copy of the key, the one in the table's row; the index holds a second copy
    // further on.
    const std::size_t inTable = file.find("IsMute");
    ASSERT_LT(inTable, 2 * 4096u) << "the table's page comes before its index's";
    // Changes the last letter, so the row says "IsMutf" while the index still says "IsMute".
    file[inTable + 5] = 'f';
    WriteFile(path, file);
}
void DamagedDatabase(const std::string& path) {
    RunSql(path,
           "PRAGMA journal_mode=DELETE; CREATE TABLE settings(key TEXT PRIMARY KEY, "
           "int_value INTEGER, text_value TEXT);");
    // 200 rows with 200 characters of text each come to over 40000 bytes, enough to fill many
    // pages.
    for (int i = 0; i < 200; ++i)
        RunSql(path, ("INSERT INTO settings VALUES('key" + std::to_string(i) + "', " +
                      std::to_string(i) + ", '" + std::string(200, 'v') + "');")
                         .c_str());
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 4 * 4096u);
    // Damage starts at 4096, past the first page, so the header and the schema stay readable and
    // the fault lies in the content. The pattern is computed from the offset and hence the same in
    // each run.
    for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    WriteFile(path, bytes);
}

class SqliteSettingsStoreForeignFile : public ::testing::TestWithParam<ForeignFile> {};

// Other exception types are not caught here, so they fail the test too: a refusal has to be a
// CorruptStoreError.
TEST_P(SqliteSettingsStoreForeignFile, IsReportedAndLeftUntouched) {
    TempDir dir;
    const std::string path = dir.Str() + "/settings.db";
    GetParam().make(path);
    // Taken before the store first touches the file; both attempts are compared with this same
    // snapshot.
    const std::string before = ReadFile(path);
    try {
        SqliteSettingsStore store(dir.Str());
        FAIL() << "the foreign file was opened as a store";
    } catch (const CorruptStoreError& e) {
        // The message has to carry the full path, so the user can find the file.
        EXPECT_THAT(e.what(), HasSubstr(path));
        EXPECT_THAT(e.what(), HasSubstr("left untouched"));
    }
    EXPECT_EQ(ReadFile(path), before);
    // A second attempt fails the same way: nothing was "repaired" in between.
    EXPECT_THROW(SqliteSettingsStore{dir.Str()}, CorruptStoreError);
    EXPECT_EQ(ReadFile(path), before);
}

// A function that makes another kind of file is run only once it is listed here.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteSettingsStoreForeignFile,
    ::testing::Values(ForeignFile{"NotADatabase", NotADatabase},
                      ForeignFile{"ForeignDatabase", ForeignDatabase},
                      ForeignFile{"SettingsTableOfAnotherShape", SettingsTableOfAnotherShape},
                      ForeignFile{"SettingsTableNotKeyedByKey", SettingsTableNotKeyedByKey},
                      ForeignFile{"SettingsTableWithACompositeKey", SettingsTableWithACompositeKey},
                      ForeignFile{"SettingsView", SettingsView},
                      ForeignFile{"TextColumnOfNumericType", TextColumnOfNumericType},
                      ForeignFile{"GeneratedTextColumn", GeneratedTextColumn},
                      ForeignFile{"TriggerOnSettings", TriggerOnSettings},
                      ForeignFile{"NewerSchemaFormat", NewerSchemaFormat},
                      ForeignFile{"NewerReadVersion", NewerReadVersion},
                      ForeignFile{"NewerWriteVersion", NewerWriteVersion},
                      ForeignFile{"IndexThatDisagreesWithItsTable", IndexThatDisagreesWithItsTable},
                      ForeignFile{"DamagedDatabase", DamagedDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, AnEmptyFileBecomesAStore) {
    // What a crash between creating the file and writing its first page leaves behind.
    TempDir dir;
    WriteFile(dir.Str() + "/settings.db", "");
    // An empty file must therefore pass the checks that refuse the foreign files above.
    SqliteSettingsStore store(dir.Str());
    store.SetInt("Language", 20);
    EXPECT_EQ(store.GetInt("Language"), 20);
}

TEST(SqliteSettingsStore, FullDiskIsAnIoErrorAndKeepsEarlierValues) {
    TempDir dir;
    // The disk is 256 KiB and the value 4 MiB, 16 times as much, so the write cannot fit, while
    // the small value before it does.
    EXPECT_CHILD_PASSED(TestSupport::RunWithTmpfs(dir.Str(), 256 * 1024, [&]() -> std::string {
        SqliteSettingsStore store(dir.Str());
        store.SetInt("Language", 28);
        try {
            store.SetString("big", std::string(4 * 1024 * 1024, 'x'));
            return "a 4 MiB value fit into a 256 KiB disk";
        } catch (const Platform::IoError&) {
        }
        // Asks the same store object, which has to remain usable after the failed write.
        if (store.GetInt("Language") != 28) return "the earlier value was lost";
        // The failed set must leave no trace, neither in the file nor in what the store answers
        // from memory.
        if (store.HasKey("big")) return "the failed value is visible";
        return {};
    }));
}

TEST(SqliteSettingsStore, ReadOnlyDiskIsAnAccessError) {
    TempDir dir;
    EXPECT_CHILD_PASSED(TestSupport::RunWithTmpfs(dir.Str(), 1024 * 1024, [&]() -> std::string {
        { SqliteSettingsStore(dir.Str()).SetInt("Language", 28); }
        // The store above is a temporary and already closed; Linux refuses to remount a file
        // system read-only while a file on it is open for writing.
        TestSupport::RemountReadOnly(dir.Str());
        try {
            SqliteSettingsStore store(dir.Str());
            // Opening and setting stand in the same try block, so the error may come from either
            // step.
            store.SetInt("Language", 20);
            return "a write to a read-only disk succeeded";
        } catch (const Platform::UnauthorizedAccessError&) {
            return {};
        } catch (const std::exception& e) {
            return std::string("wrong error kind: ") + e.what();
        }
    }));
}

TEST(SqliteSettingsStore, NoPermissionIsAnAccessError) {
    TempDir dir;
    const std::string data = dir.Str() + "/data";
    // Made beforehand by the test's own user. The modes then let others enter the directory but
    // not create settings.db in it.
    std::filesystem::create_directory(data);
    ::chmod(dir.Str().c_str(), 0755);
    ::chmod(data.c_str(), 0555);
    // Run without privileges because root could write despite mode 0555, and the expected error
    // would not occur.
    EXPECT_CHILD_PASSED(TestSupport::RunAsUnprivileged([&]() -> std::string {
        try {
            SqliteSettingsStore store(data);
            store.SetInt("Language", 20);
            return "a store was written in a directory without write permission";
        } catch (const Platform::UnauthorizedAccessError&) {
            return {};
        } catch (const std::exception& e) {
            return std::string("wrong error kind: ") + e.what();
        }
    }));
}

}  // namespace
