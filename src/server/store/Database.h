#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_session;
struct sqlite3_stmt;

namespace pellamor::server {

/// The text of a statement. Only a constant will do, so values can reach the database only as parameters.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    std::string_view text;
};

/// One row of a result. NULL reads as 0 or as empty text.
class Row {
public:
    explicit Row(sqlite3_stmt* statement);

    std::int64_t integer(std::size_t column) const { return _cells.at(column).integer; }
    const std::string& text(std::size_t column) const { return _cells.at(column).text; }

private:
    struct Cell {
        std::int64_t integer;
        std::string text;
    };

    std::vector<Cell> _cells;
};

/// A failure of SQLite, with its result code.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    int code() const { return _code; }
    /// The file is damaged, as opposed to out of reach.
    bool isDamage() const;
    /// The disk is full, or would not read or write.
    bool isDiskTrouble() const;
    /// Another copy of the server, or another program, holds the file.
    bool isBusy() const;

private:
    int _code;
};

/// What the file held when it was opened damaged.
struct Salvage {
    /// The damaged file, renamed, with its journal beside it.
    std::filesystem::path damagedCopy;
    /// Rows read back, by table.
    std::map<std::string, std::int64_t> rows;
};

/// A SQLite connection, for one thread at a time. Statements are prepared once; every failure throws.
///
/// A damaged file is put aside, and what can still be read of it goes into a new one. When the disk will not take a
/// change, the database goes on in memory from what the file held, until `trySaving` puts it all back.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;
    using Notes = std::function<void(const std::string& line)>;

    /// Opens or creates the database in the folder, or in memory when that is empty. Notes tell of the faults that
    /// it gets over.
    /// Throws an error that `isBusy` when another copy of the server has the folder, or another program holds the
    /// file for longer than a few seconds; the file is then left as it is.
    explicit Database(const std::filesystem::path& folder, Notes notes = {});

    std::vector<Row> rows(Sql sql, Parameters parameters = {});
    std::optional<Row> row(Sql sql, Parameters parameters = {});
    bool exists(Sql sql, Parameters parameters = {}) { return row(sql, parameters).has_value(); }
    void run(Sql sql, Parameters parameters = {}) { rows(sql, parameters); }

    /// Gives the id of the new row.
    std::int64_t insert(Sql sql, Parameters parameters);

    /// Keeps all that the work changes, or nothing when it throws. The work may run a second time, in memory, when the
    /// disk refuses the first.
    void transact(const std::function<void()>& work);

    /// False while the changes are in memory only.
    bool isSaved() const { return _isSaved; }
    /// Writes what is in memory to the file, and goes on from there when that works. The last chance, as the server
    /// stops, may spend the room that was kept on the disk for it.
    bool trySaving(bool isLastChance = false);

    /// Set when the file was damaged at the start.
    const std::optional<Salvage>& salvage() const { return _salvage; }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
        void operator()(sqlite3_session* session) const;
    };

    using Connection = std::unique_ptr<sqlite3, Close>;

    /// Read and write, created when missing, unless the flags say otherwise.
    static Connection connect(const std::filesystem::path& file, int flags = 0);

    void lockFolder();
    void open();
    void applySchema();
    void use(Connection connection);
    void attempt(const std::function<void()>& work);
    void putAsideAndSalvage(const DatabaseError& cause);
    void goOnInMemory(const DatabaseError& cause);
    /// Writes the changes made in memory, or all of it when they are not known, to the file.
    bool saveTo(sqlite3* file);
    void keepRoom() const;
    /// Copies what the file holds, through the connection that is open on it if it can.
    bool readFileInto(Connection open, sqlite3* memory) const;
    void note(const std::string& line) const;
    sqlite3_stmt* prepare(Sql sql);
    void check(int result) const;

    std::filesystem::path _file;
    /// A lock on the folder, held for as long as the database is open, so that a second server cannot write over what
    /// this one keeps. It goes even when the constructor throws.
    struct FolderLock {
        FolderLock() = default;
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

        int descriptor = -1;
    };

    FolderLock _lock;
    Notes _notes;
    Connection _connection;
    /// While in memory: what changed since the file was read, which takes far less room to write than all of it.
    std::unique_ptr<sqlite3_session, Close> _changes;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> _statements;
    bool _isSaved = true;
    std::optional<Salvage> _salvage;
};

}  // namespace pellamor::server
