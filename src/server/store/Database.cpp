#include "server/store/Database.h"

// The library is built with its change sessions, which its header declares only when told.
#define SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_PREUPDATE_HOOK

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace pellamor::embedded {
std::string_view serverSchema();
}

namespace pellamor::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* FILE_NAME = "server.sqlite";
/// Beside the file, and never renamed with it.
constexpr const char* LOCK_NAME = "server.lock";
/// Room kept on the disk, beside the file, so that what the server took while the disk was full can still be written
/// as it stops. Far more than a session of play changes.
constexpr const char* ROOM_NAME = "server.room";
constexpr std::size_t ROOM_BYTES = 256 * 1024;
/// What a damaged file is renamed to, with a number after it when that is taken.
constexpr const char* DAMAGED_ENDING = ".corrupt";
/// SQLite keeps its journal and the journal's index beside the file, under the file's name with these endings.
constexpr std::array<const char*, 3> COMPANION_ENDINGS = {"", "-wal", "-shm"};

/// A second copy of the app may be using the same file.
constexpr int BUSY_TIMEOUT_MS = 5000;

/// A commit then survives the death of the process without waiting for the disk.
constexpr const char* FILE_SETTINGS =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";
constexpr const char* MEMORY_SETTINGS = "PRAGMA foreign_keys = ON;";

/// How far past a damaged stretch of a table the salvage looks for rows: ids up to 2^62 above the last one read.
constexpr int MAX_SKIPS = 62;

int primary(int result) {
    constexpr int PRIMARY_BITS = 0xff;
    return result & PRIMARY_BITS;
}

[[noreturn]] void fail(sqlite3* connection, int result) {
    throw DatabaseError(result, std::string("Database error: ") +
                                    (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result)));
}

bool isTaken(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

fs::path withEnding(const fs::path& file, std::string_view ending) {
    return file.string() + std::string(ending);
}

/// A name beside the file that neither it nor its companions take yet.
fs::path freeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path name = withEnding(file, DAMAGED_ENDING + (number == 1 ? "" : fmt::format("-{}", number)));
        if (std::ranges::none_of(COMPANION_ENDINGS,
                                 [&](const char* ending) { return isTaken(withEnding(name, ending)); })) {
            return name;
        }
    }
}

/// Copies a whole database in one transaction of the destination, which is left as it was when that fails.
bool copyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        return false;
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
}

class Statement {
public:
    Statement(sqlite3* connection, const std::string& text) {
        if (sqlite3_prepare_v2(connection, text.c_str(), -1, &_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(std::exchange(_statement, nullptr));
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    explicit operator bool() const { return _statement != nullptr; }
    sqlite3_stmt* get() const { return _statement; }

    int step() {
        const int result = sqlite3_step(_statement);
        sqlite3_reset(_statement);
        return result;
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

std::vector<std::string> tablesOf(sqlite3* connection) {
    Statement names(connection, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
                                " ORDER BY rowid");
    std::vector<std::string> tables;
    while (sqlite3_step(names.get()) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)));
    }
    return tables;
}

std::int64_t countRows(sqlite3* connection, const std::string& table) {
    Statement count(connection, fmt::format("SELECT count(*) FROM \"{}\"", table));
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

/// Copies the rows of a table that can still be read, in the order of their ids. Past a damaged stretch, it looks
/// further and further ahead for the next row that can be read.
void copyReadableRows(sqlite3* from, sqlite3* to, const std::string& table) {
    Statement next(from, fmt::format("SELECT rowid, * FROM \"{}\" WHERE rowid > ?1 ORDER BY rowid LIMIT 1", table));
    if (!next) {
        return;
    }
    const int columns = sqlite3_column_count(next.get()) - 1;
    std::string places = "?";
    for (int column = 1; column < columns; ++column) {
        places += ", ?";
    }
    Statement insert(to, fmt::format("INSERT OR IGNORE INTO \"{}\" VALUES ({})", table, places));
    if (!insert) {
        return;
    }

    std::int64_t after = 0;
    int skips = 0;
    while (skips <= MAX_SKIPS) {
        const std::int64_t skipped = skips == 0 ? 0 : std::int64_t{1} << (skips - 1);
        sqlite3_bind_int64(next.get(), 1, after + skipped);
        const int result = sqlite3_step(next.get());
        if (result == SQLITE_ROW) {
            after = sqlite3_column_int64(next.get(), 0);
            skips = 0;
            for (int column = 0; column < columns; ++column) {
                sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(next.get(), column + 1));
            }
            insert.step();
            sqlite3_clear_bindings(insert.get());
        } else if (result == SQLITE_DONE) {
            skips = MAX_SKIPS + 1;
        } else {
            ++skips;
        }
        sqlite3_reset(next.get());
    }
}

/// Removes the rows that point at rows which did not survive, until none is left.
void dropOrphans(sqlite3* connection) {
    for (bool found = true; found;) {
        found = false;
        std::vector<std::pair<std::string, std::int64_t>> orphans;
        Statement check(connection, "PRAGMA foreign_key_check");
        while (sqlite3_step(check.get()) == SQLITE_ROW) {
            orphans.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)),
                                 sqlite3_column_int64(check.get(), 1));
        }
        for (const auto& [table, rowid] : orphans) {
            Statement drop(connection, fmt::format("DELETE FROM \"{}\" WHERE rowid = ?1", table));
            sqlite3_bind_int64(drop.get(), 1, rowid);
            found = drop.step() == SQLITE_DONE || found;
        }
    }
}

}  // namespace

bool DatabaseError::isDamage() const {
    return primary(_code) == SQLITE_CORRUPT || primary(_code) == SQLITE_NOTADB;
}

bool DatabaseError::isBusy() const {
    return primary(_code) == SQLITE_BUSY || primary(_code) == SQLITE_LOCKED;
}

bool DatabaseError::isDiskTrouble() const {
    const int code = primary(_code);
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY;
}

Row::Row(sqlite3_stmt* statement) {
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const std::int64_t integer = sqlite3_column_int64(statement, column);
        const unsigned char* text = sqlite3_column_text(statement, column);
        _cells.push_back({integer, std::string(text, text + sqlite3_column_bytes(statement, column))});
    }
}

Database::Database(const fs::path& folder, Notes notes) : _notes(std::move(notes)) {
    if (folder.empty()) {
        use(connect(":memory:"));
        check(sqlite3_exec(_connection.get(), MEMORY_SETTINGS, nullptr, nullptr, nullptr));
        applySchema();
        return;
    }
    _file = fs::absolute(folder / FILE_NAME);
    lockFolder();
    try {
        open();
        keepRoom();
    } catch (const DatabaseError& error) {
        if (error.isDamage()) {
            putAsideAndSalvage(error);
        } else if (error.isDiskTrouble()) {
            goOnInMemory(error);
        } else {
            throw;
        }
    }
}

Database::FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

void Database::lockFolder() {
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    const fs::path lock = _file.parent_path() / LOCK_NAME;
    constexpr mode_t OWNER_ONLY = 0600;
    _lock.descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    // Without a disk that takes the lock, SQLite's own locks still keep two writers apart.
    if (_lock.descriptor >= 0 && flock(_lock.descriptor, LOCK_EX | LOCK_NB) != 0) {
        throw DatabaseError(SQLITE_BUSY, fmt::format("Database error: {} is in use by another copy", _file.string()));
    }
}

Database::Connection Database::connect(const fs::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection,
                                       flags != 0 ? flags : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connected(connection);
    if (opened != SQLITE_OK) {
        fail(connection, opened);
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    return connected;
}

void Database::open() {
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    use(connect(_file));
    check(sqlite3_exec(_connection.get(), FILE_SETTINGS, nullptr, nullptr, nullptr));
    applySchema();
    // A damaged page shows only when it is read, which may be in the middle of play.
    const std::optional<Row> verdict = row("PRAGMA quick_check");
    if (!verdict || verdict->text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "Database error: " + (verdict ? verdict->text(0) : "no check"));
    }
}

void Database::applySchema() {
    const std::string schema(embedded::serverSchema());
    attempt([&] { check(sqlite3_exec(_connection.get(), schema.c_str(), nullptr, nullptr, nullptr)); });
}

void Database::use(Connection connection) {
    // A connection closes only once its statements and its record of changes are gone.
    _changes.reset();
    _statements.clear();
    _connection = std::move(connection);
}

void Database::putAsideAndSalvage(const DatabaseError& cause) {
    use(nullptr);
    Salvage salvage{.damagedCopy = freeDamagedName(_file), .rows = {}};
    for (const char* ending : COMPANION_ENDINGS) {
        std::error_code ignored;
        fs::rename(withEnding(_file, ending), withEnding(salvage.damagedCopy, ending), ignored);
    }
    note(fmt::format("{} is damaged ({}); it is kept as {}, and what can be read of it goes into a new one",
                     _file.string(), cause.what(), salvage.damagedCopy.string()));
    try {
        open();
    } catch (const DatabaseError& error) {
        if (!error.isDiskTrouble()) {
            throw;
        }
        goOnInMemory(error);
    }

    try {
        const Connection damaged = connect(salvage.damagedCopy, SQLITE_OPEN_READONLY);
        run("PRAGMA foreign_keys = OFF");
        transact([&] {
            sqlite3* to = _connection.get();
            for (const std::string& table : tablesOf(to)) {
                copyReadableRows(damaged.get(), to, table);
            }
            dropOrphans(to);
            for (const std::string& table : tablesOf(to)) {
                if (const std::int64_t rows = countRows(to, table); rows > 0) {
                    salvage.rows[table] = rows;
                }
            }
        });
        run("PRAGMA foreign_keys = ON");
    } catch (const DatabaseError& error) {
        note(fmt::format("{} cannot be read: {}", salvage.damagedCopy.string(), error.what()));
    }
    std::string counts;
    for (const auto& [table, rows] : salvage.rows) {
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", rows, table);
    }
    note(counts.empty() ? fmt::format("Nothing could be read of {}", salvage.damagedCopy.string())
                        : fmt::format("Read back from {}: {}", salvage.damagedCopy.string(), counts));
    _salvage = std::move(salvage);
}

void Database::goOnInMemory(const DatabaseError& cause) {
    Connection memory = connect(":memory:");
    _statements.clear();
    const bool isCopied = readFileInto(std::move(_connection), memory.get());
    use(std::move(memory));
    check(sqlite3_exec(_connection.get(), MEMORY_SETTINGS, nullptr, nullptr, nullptr));
    applySchema();
    _isSaved = false;
    sqlite3_session* changes = nullptr;
    if (isCopied && sqlite3session_create(_connection.get(), "main", &changes) == SQLITE_OK) {
        _changes.reset(changes);
        if (sqlite3session_attach(changes, nullptr) != SQLITE_OK) {
            _changes.reset();
        }
    }
    note(fmt::format("{} cannot be written ({}); going on in memory from {}, until the disk takes it again",
                     _file.string(), cause.what(), isCopied ? "what it holds" : "nothing"));
}

bool Database::readFileInto(Connection open, sqlite3* memory) const {
    if (open && copyDatabase(open.get(), memory)) {
        return true;
    }
    open.reset();
    if (!isTaken(_file)) {
        return false;
    }
    try {
        // A connection that has the file to itself reads the journal without the shared index, which a full disk may
        // not have room for.
        const Connection alone = connect(_file, SQLITE_OPEN_READWRITE);
        return sqlite3_exec(alone.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
               copyDatabase(alone.get(), memory);
    } catch (const DatabaseError&) {
        return false;
    }
}

bool Database::trySaving(bool isLastChance) {
    if (_isSaved) {
        return true;
    }
    const auto attempt = [this] {
        try {
            std::error_code ignored;
            fs::create_directories(_file.parent_path(), ignored);
            Connection file = connect(_file);
            if (sqlite3_exec(file.get(), FILE_SETTINGS, nullptr, nullptr, nullptr) != SQLITE_OK ||
                !saveTo(file.get())) {
                return false;
            }
            _changes.reset();
            use(std::move(file));
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    };
    std::error_code ignored;
    if (!attempt() && !(isLastChance && fs::remove(_file.parent_path() / ROOM_NAME, ignored) && attempt())) {
        return false;
    }
    _isSaved = true;
    note(fmt::format("{} is written again", _file.string()));
    keepRoom();
    return true;
}

bool Database::saveTo(sqlite3* file) {
    // Changes to a table that the file lacks would be passed over: a file that was empty when read still is.
    const std::string schema(embedded::serverSchema());
    if (_changes && sqlite3_exec(file, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        int bytes = 0;
        void* changeset = nullptr;
        if (sqlite3session_changeset(_changes.get(), &bytes, &changeset) == SQLITE_OK) {
            // The file has not changed since it was read, so any conflict means it is not what memory came from.
            const auto refuseConflicts = [](void*, int, sqlite3_changeset_iter*) { return SQLITE_CHANGESET_ABORT; };
            const int applied = sqlite3changeset_apply(file, bytes, changeset, nullptr, refuseConflicts, nullptr);
            sqlite3_free(changeset);
            if (applied == SQLITE_OK) {
                return true;
            }
            if (const DatabaseError error(applied, ""); error.isDiskTrouble()) {
                return false;
            }
        }
    }
    return copyDatabase(_connection.get(), file);
}

void Database::keepRoom() const {
    const fs::path room = _file.parent_path() / ROOM_NAME;
    std::error_code ignored;
    if (fs::exists(room, ignored)) {
        return;
    }
    constexpr mode_t OWNER_ONLY = 0600;
    const int descriptor = ::open(room.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (descriptor < 0) {
        return;
    }
    const bool isKept = posix_fallocate(descriptor, 0, ROOM_BYTES) == 0;
    close(descriptor);
    if (!isKept) {
        // Half of it would be no use, and is better left to the file.
        fs::remove(room, ignored);
    }
}

std::vector<Row> Database::rows(Sql sql, Parameters parameters) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepare(sql), sqlite3_reset);

    int index = 0;
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // A null pointer would bind NULL rather than empty text.
            const char* bytes = text->empty() ? "" : text->data();
            check(sqlite3_bind_text64(statement.get(), ++index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else {
            check(sqlite3_bind_int64(statement.get(), ++index, std::get<std::int64_t>(parameter)));
        }
    }

    std::vector<Row> found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        found.emplace_back(statement.get());
    }
    check(result);
    return found;
}

std::optional<Row> Database::row(Sql sql, Parameters parameters) {
    std::vector<Row> found = rows(sql, parameters);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
    run(sql, parameters);
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::transact(const std::function<void()>& work) {
    try {
        attempt(work);
    } catch (const DatabaseError& error) {
        if (!_isSaved || _file.empty() || !error.isDiskTrouble()) {
            throw;
        }
        // Nothing of the work was kept, so it can be done again.
        goOnInMemory(error);
        attempt(work);
    }
}

void Database::attempt(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Unchecked: after some errors SQLite has rolled back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepare(Sql sql) {
    auto& statement = _statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(_connection.get(), sql.text.data(), -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        fail(_connection.get(), result);
    }
}

void Database::note(const std::string& line) const {
    if (_notes) {
        _notes(line);
    }
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::Close::operator()(sqlite3_session* session) const {
    sqlite3session_delete(session);
}

}  // namespace pellamor::server
