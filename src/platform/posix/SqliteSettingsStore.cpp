#include "platform/posix/SqliteSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>

#include "base/ErrnoText.h"
#include "platform/AppFileNames.h"
#include "platform/Errors.h"
#include "platform/IFileSystem.h"

namespace Platform {
namespace {

// Resets a statement when a read or write leaves scope, so the next use starts clean and no read
// transaction is left open.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* stmt) : _stmt(stmt) {}
    ~ResetOnExit() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* _stmt;
};

// While the file is being recognised: codes that say its content is not a database this SQLite
// can use (damaged, or a header naming a newer file or schema format: "unsupported file format").
// SQLite's type affinity of a declared column type: 'I'nteger, 'T'ext, 'B'lob, 'R'eal, 'N'umeric.
char Affinity(std::string type) {
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type.find("INT") != std::string::npos) return 'I';
    if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
        type.find("TEXT") != std::string::npos)
        return 'T';
    if (type.empty() || type.find("BLOB") != std::string::npos) return 'B';
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
        type.find("DOUB") != std::string::npos)
        return 'R';
    return 'N';
}

bool IsUnusableContent(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_RANGE;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& dataDirectory)
    : _path(IFileSystem::Combine(dataDirectory, std::string(AppFileNames::Settings))) {
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec) ThrowErrnoFailure(ec.value(), "Cannot create the data directory " + dataDirectory);
    try {
        Open();
        CheckSchema();
    } catch (...) {
        _select.reset();
        _setInt.reset();
        _setText.reset();
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw;
    }
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // Values held past the end of a run that never showed its first frame: written if they can
    // be, since nothing is left to report a failure to.
    try {
        WriteHeld();
    } catch (...) {
    }
    _select.reset();
    _setInt.reset();
    _setText.reset();
    sqlite3_close_v2(_db);
}

void SqliteSettingsStore::Open() {
    // SQLite falls back to read-only opening and then reports only the errno of its last try; a
    // plain open first tells "no permission" or "read-only disk" apart from other failures. It
    // creates an empty file at most, which SQLite takes as an empty database.
    const int probe = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (probe < 0) ThrowErrnoFailure(errno, "Cannot open the settings store " + _path);
    ::close(probe);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) ThrowFailure(rc, "open");
    sqlite3_busy_timeout(_db, 5000);
}

// Only reads happen until the file has been recognised as ours (or as empty): a foreign or broken
// file must come out of here byte for byte as it went in.
void SqliteSettingsStore::CheckSchema() {
    std::map<std::string, std::string> objects;  // name -> type (table, view, index, trigger)
    bool triggerOnSettings = false;
    {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(_db, "SELECT name, type, tbl_name FROM sqlite_schema", -1, &raw,
                                    nullptr);
        Statement stmt(raw);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
                const auto* table = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
                objects[name ? name : ""] = type ? type : "";
                if (type && table && std::strcmp(type, "trigger") == 0 &&
                    std::strcmp(table, "settings") == 0)
                    triggerOnSettings = true;
            }
        if (rc != SQLITE_DONE) {
            if (IsUnusableContent(rc))
                ThrowCorrupt(std::string("not a SQLite database: ") + sqlite3_errmsg(_db));
            ThrowFailure(rc, "read");
        }
    }
    {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &raw, nullptr);
        Statement stmt(raw);
        if (rc == SQLITE_OK) rc = sqlite3_step(raw);
        if (rc != SQLITE_ROW) {
            if (IsUnusableContent(rc))
                ThrowCorrupt(std::string("the database is damaged: ") + sqlite3_errmsg(_db));
            ThrowFailure(rc, "check");
        }
        const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (verdict != "ok") ThrowCorrupt("the database is damaged: " + verdict);
    }
    // The file itself opened for writing (see Open), so a read-only database here is one whose
    // header asks for a newer writer than this SQLite.
    if (sqlite3_db_readonly(_db, "main") == 1)
        ThrowCorrupt("it is in a file format newer than this app writes");
    if (objects.count("settings")) {
        // The writes upsert on the key, so the key must be the table's whole primary key; a view
        // of that name cannot be written at all.
        if (objects["settings"] != "table") ThrowCorrupt("its settings object is not a table");
        struct Column {
            std::string type;
            int keyPosition = 0;  // in the primary key; 0: not in it
            bool generated = false;
        };
        std::map<std::string, Column> columns;
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(_db, "PRAGMA table_xinfo(settings)", -1, &raw, nullptr);
        Statement stmt(raw);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
                columns[name ? name : ""] = {type ? type : "", sqlite3_column_int(raw, 5),
                                             sqlite3_column_int(raw, 6) != 0};
            }
        if (rc != SQLITE_DONE) ThrowFailure(rc, "read");
        // A column's type decides what SQLite makes of a value: a text column of another type
        // would turn the text "1" into the number 1, which then reads as no text at all.
        for (const auto& [needed, affinity] :
             {std::pair{"key", 'T'}, {"int_value", 'I'}, {"text_value", 'T'}}) {
            const auto column = columns.find(needed);
            if (column == columns.end())
                ThrowCorrupt(std::string("its settings table has no column ") + needed);
            if (column->second.generated || Affinity(column->second.type) != affinity)
                ThrowCorrupt(std::string("the column ") + needed +
                             " of its settings table is of another kind");
        }
        int keyParts = 0;
        for (const auto& [name, column] : columns) keyParts += column.keyPosition > 0 ? 1 : 0;
        if (columns["key"].keyPosition != 1 || keyParts != 1)
            ThrowCorrupt("its settings table is not keyed by its key column");
        if (triggerOnSettings) ThrowCorrupt("its settings table has triggers");
        // Our own store: with the write-ahead log already on and the table there, this writes
        // nothing.
        MakeSchema();
    } else if (!objects.empty()) {
        ThrowCorrupt("it holds other tables and no settings table");
    }
    // An empty file: made into a store by its first write, so that opening never waits on a sync.
}

void SqliteSettingsStore::MakeSchema() {
    // The file is ours, or empty. WAL with synchronous=FULL syncs the log on every commit. Should
    // the file system refuse WAL, the rollback journal with synchronous=EXTRA (which also syncs
    // the directory after the journal is deleted) gives the same durability.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    Statement mode(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) ThrowFailure(rc, "set the journal mode of");
    const bool wal =
        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), "wal") == 0;
    mode.reset();
    const char* setup = wal ? "PRAGMA synchronous=FULL;"
                              "CREATE TABLE IF NOT EXISTS settings("
                              "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)"
                            : "PRAGMA synchronous=EXTRA;"
                              "CREATE TABLE IF NOT EXISTS settings("
                              "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)";
    rc = sqlite3_exec(_db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowFailure(rc, "create the settings table in");
    PrepareStatements();
    _schemaMade = true;
}

void SqliteSettingsStore::PrepareStatements() {
    _select = Prepare("SELECT int_value, text_value FROM settings WHERE key = ?1");
    _setInt = Prepare(
        "INSERT INTO settings(key, int_value, text_value) VALUES(?1, ?2, NULL) "
        "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = NULL");
    _setText = Prepare(
        "INSERT INTO settings(key, int_value, text_value) VALUES(?1, NULL, ?2) "
        "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = excluded.text_value");
}

SqliteSettingsStore::Statement SqliteSettingsStore::Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK) ThrowFailure(rc, "prepare a statement for");
    return Statement(raw);
}

void SqliteSettingsStore::BindKey(sqlite3_stmt* stmt, std::string_view key) const {
    const int rc =
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) ThrowFailure(rc, "bind a key for");
}

SqliteSettingsStore::Value SqliteSettingsStore::Read(std::string_view key) const {
    if (const auto held = _held.find(key); held != _held.end()) return held->second;
    if (!_schemaMade) return {};
    ResetOnExit reset(_select.get());
    BindKey(_select.get(), key);
    const int rc = sqlite3_step(_select.get());
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) ThrowFailure(rc, "read");
    Value value;
    value.present = true;
    if (sqlite3_column_type(_select.get(), 0) == SQLITE_INTEGER)
        value.number = sqlite3_column_int64(_select.get(), 0);
    if (sqlite3_column_type(_select.get(), 1) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select.get(), 1));
        value.text.emplace(text, static_cast<size_t>(sqlite3_column_bytes(_select.get(), 1)));
    }
    return value;
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return Read(key).present; }

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value value = Read(key);
    if (!value.number || *value.number < INT_MIN || *value.number > INT_MAX) return defaultValue;
    return static_cast<int>(*value.number);
}

std::string SqliteSettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    const Value value = Read(key);
    return value.text ? *value.text : std::string(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    Write(key, Value{true, value, std::nullopt});
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Value{true, std::nullopt, std::string(value)});
}

void SqliteSettingsStore::Write(std::string_view key, const Value& value) {
    if (Read(key) == value) return;
    if (_holding) {
        _held.insert_or_assign(std::string(key), value);
        return;
    }
    if (!_schemaMade) MakeSchema();
    sqlite3_stmt* stmt = value.number ? _setInt.get() : _setText.get();
    ResetOnExit reset(stmt);
    BindKey(stmt, key);
    if (value.number) {
        sqlite3_bind_int64(stmt, 2, *value.number);
    } else {
        const int rc = sqlite3_bind_text64(stmt, 2, value.text->data(), value.text->size(),
                                           SQLITE_TRANSIENT, SQLITE_UTF8);
        if (rc != SQLITE_OK) ThrowFailure(rc, "bind a value for");
    }
    RunWrite(stmt, "write");
}

void SqliteSettingsStore::WriteHeld() {
    _holding = false;
    std::map<std::string, Value, std::less<>> held;
    held.swap(_held);
    if (held.empty()) return;
    try {
        if (!_schemaMade) MakeSchema();
        int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) ThrowFailure(rc, "write");
        try {
            for (const auto& [key, value] : held) Write(key, value);
            rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) ThrowFailure(rc, "write");
        } catch (...) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        // Still held, so that reads keep seeing them and a later WriteHeld tries again.
        _held.swap(held);
        _holding = true;
        throw;
    }
}

void SqliteSettingsStore::RunWrite(sqlite3_stmt* stmt, const char* what) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) ThrowFailure(rc, what);
}

void SqliteSettingsStore::ThrowFailure(int code, const std::string& what) const {
    const int sysErrno = _db ? sqlite3_system_errno(_db) : 0;
    std::string message = "Cannot " + what + " the settings store " + _path + ": ";
    message += _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    if (sysErrno != 0) message += " (" + Base::ErrnoText(sysErrno) + ")";
    const int primary = code & 0xff;
    // Damage that the check at opening could not see (it arose later, or lies in a page only a
    // write reads) is still damage, not a failing disk.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw CorruptStoreError(message + "; the file was left untouched.");
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
        Base::IsAccessDenied(sysErrno))
        throw UnauthorizedAccessError(message);
    throw IoError(message);
}

void SqliteSettingsStore::ThrowCorrupt(const std::string& why) const {
    throw CorruptStoreError("The settings store " + _path + " cannot be read (" + why +
                            "); the file was left untouched.");
}

}  // namespace Platform
