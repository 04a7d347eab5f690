#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>

namespace server {

/// Opens the database in a data folder, or in memory when the path is empty, and brings its schema up to
/// date. Throws a one-line reason for a damaged or newer database, which it leaves untouched.
SQLite::Database open_database(const std::filesystem::path& folder);

/// A statement with its values bound in order.
template <class... Values>
SQLite::Statement query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
}

} // namespace server
