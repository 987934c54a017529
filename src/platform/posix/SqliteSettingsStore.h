#pragma once
// The settings store of the desktop: a SQLite file "settings.db" in the persistent data directory.
//
// Guarantees:
// - Every set is committed and synced before it returns (WAL journal with synchronous=FULL: the
//   commit record is fsync'ed into the write-ahead log, so a crash or power loss right after the
//   call keeps the value; a plain rollback journal would need an extra directory sync for that),
//   unless writes are held (below).
// - A set that leaves the stored value as it is (the same number, or the same text) writes
//   nothing: no commit, no sync. Opening writes nothing either: a new store's table is made, and
//   the file switched to the write-ahead log, by its first write.
// - Between HoldWrites and WriteHeld, sets wait in memory (reads see them) and WriteHeld commits
//   them together, with one sync. The app's start holds the values it writes on its own (the
//   first run's defaults) until its first frame is on screen; nothing the user chooses comes
//   before. Held values that were not written when the store goes are written then, best effort.
// - A missing file, and missing parent directories, are created.
// - A file that is not a SQLite database, a damaged one (the full integrity check runs at
//   opening; the file is a few pages), one in a newer format than this SQLite writes, or a
//   database that holds other tables but not ours, or whose settings table has another shape (our
//   three columns, keyed by `key`), raises CorruptStoreError naming the path. Such a file is never
//   rewritten, truncated or replaced: the user's data (or whatever it is) stays as found. Damage
//   that a later read or write comes across raises CorruptStoreError too.
// - Keys are always bound as statement parameters, never spliced into SQL.
// - Write failures raise IoError (disk full, I/O error) or UnauthorizedAccessError (read-only
//   file or directory, no permission).
// Not thread-safe, as the interface says: one connection, used from the main thread.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ISettingsStore.h"

namespace Platform {

class SqliteSettingsStore : public ISettingsStore {
public:
    // dataDirectory is the persistent data directory; the store is <dataDirectory>/settings.db.
    explicit SqliteSettingsStore(const std::string& dataDirectory);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void HoldWrites() { _holding = true; }
    // Commits what was held (nothing when nothing was) and ends the holding; raises as a set does.
    void WriteHeld();

    const std::string& FilePath() const { return _path; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // What a key holds: an integer, a text, or neither (missing, or another type).
    struct Value {
        bool present = false;
        std::optional<long long> number;
        std::optional<std::string> text;
        bool operator==(const Value&) const = default;
    };

    void Open();
    // Reads only: recognises the file as ours or as empty (then nothing is made yet).
    void CheckSchema();
    // Before the first write into a new store: the write-ahead log and the settings table.
    void MakeSchema();
    void PrepareStatements();
    Value Read(std::string_view key) const;
    void Write(std::string_view key, const Value& value);
    Statement Prepare(const char* sql) const;
    void BindKey(sqlite3_stmt* stmt, std::string_view key) const;
    // Runs a write statement to its end, resetting it afterwards; raises on failure.
    void RunWrite(sqlite3_stmt* stmt, const char* what);
    [[noreturn]] void ThrowFailure(int code, const std::string& what) const;
    [[noreturn]] void ThrowCorrupt(const std::string& why) const;

    std::string _path;
    sqlite3* _db = nullptr;
    Statement _select;
    Statement _setInt;
    Statement _setText;
    bool _schemaMade = false;  // the settings table exists (statements are prepared)
    bool _holding = false;
    std::map<std::string, Value, std::less<>> _held;
};

}  // namespace Platform
