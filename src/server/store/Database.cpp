#include "server/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace pellamor::embedded {
std::string_view serverSchema();
}

namespace pellamor::server {
namespace {

constexpr const char* FILE_NAME = "server.sqlite";

/// A second copy of the app may be using the same file.
constexpr int BUSY_TIMEOUT_MS = 5000;

/// A commit then survives the death of the process without waiting for the disk.
constexpr const char* SETTINGS = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

}  // namespace

Row::Row(sqlite3_stmt* statement) {
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const std::int64_t integer = sqlite3_column_int64(statement, column);
        const unsigned char* text = sqlite3_column_text(statement, column);
        _cells.push_back({integer, std::string(text, text + sqlite3_column_bytes(statement, column))});
    }
}

Database::Database(const std::filesystem::path& folder) {
    std::filesystem::path file = ":memory:";
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
        file = std::filesystem::absolute(folder / FILE_NAME);
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    check(opened);
    check(sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS));
    check(sqlite3_exec(connection, SETTINGS, nullptr, nullptr, nullptr));

    const std::string schema(embedded::serverSchema());
    transact([&] { check(sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr)); });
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
        throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(_connection.get()));
    }
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace pellamor::server
