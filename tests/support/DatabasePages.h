#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pellamor {

/// The pages of the server's database, for tests that damage them while no server has the file open.
namespace database_pages {

constexpr int PAGE_BYTES = 4096;

/// The first page of a table. Page 1 holds the list of tables itself.
inline int rootPageOf(const std::filesystem::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const int page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

inline void overwritePage(const std::filesystem::path& file, std::int64_t page) {
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp((page - 1) * PAGE_BYTES);
    for (int at = 0; at < PAGE_BYTES; ++at) {
        bytes.put(static_cast<char>(at * 37 + page));
    }
}

}  // namespace database_pages
}  // namespace pellamor
