#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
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

/// A SQLite connection, for one thread at a time. Statements are prepared once; every failure throws.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Opens or creates the database in the folder, or in memory when that is empty.
    explicit Database(const std::filesystem::path& folder);

    std::vector<Row> rows(Sql sql, Parameters parameters = {});
    std::optional<Row> row(Sql sql, Parameters parameters = {});
    bool exists(Sql sql, Parameters parameters = {}) { return row(sql, parameters).has_value(); }
    void run(Sql sql, Parameters parameters = {}) { rows(sql, parameters); }

    /// Gives the id of the new row.
    std::int64_t insert(Sql sql, Parameters parameters);

    /// Keeps all that the work changes, or nothing when it throws.
    void transact(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(Sql sql);
    void check(int result) const;

    std::unique_ptr<sqlite3, Close> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

}  // namespace pellamor::server
