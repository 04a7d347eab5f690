/*
 * Opens the SQLite database and brings its tables up to date. The file is checked for damage and
 * for its version first, then the journal is set up, and last the missing migrations run in order.
 */
#include "server/storage/database.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>

#include <array>

namespace server {
namespace {

/// Step n leads from version n to n + 1. Append to the list; never edit a step that has been released.
constexpr std::array migrations{R"(
    CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, document TEXT NOT NULL);
    CREATE TABLE api_keys (account INTEGER NOT NULL, hash TEXT NOT NULL, PRIMARY KEY (account, hash)) WITHOUT ROWID;
    CREATE TABLE links (identity TEXT PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE documents (kind TEXT NOT NULL, id INTEGER NOT NULL, document TEXT NOT NULL, PRIMARY KEY (kind, id));
    CREATE TABLE counters (kind TEXT PRIMARY KEY, last INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE scores (board TEXT NOT NULL, account INTEGER NOT NULL, score INTEGER NOT NULL,
                         PRIMARY KEY (board, account)) WITHOUT ROWID;
    CREATE INDEX scores_by_rank ON scores (board, score DESC, account);
    CREATE TABLE replies (serial INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, account INTEGER NOT NULL,
                          sealed_key TEXT NOT NULL, size INTEGER NOT NULL, packed BLOB NOT NULL);
    CREATE INDEX replies_by_account ON replies (account, serial);
)"};

std::size_t checked_version(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
    // SQLite gives a new database version 0, so it goes through every step.
    const auto version = static_cast<std::size_t>(database.execAndGet("PRAGMA user_version").getInt());
    if (version > migrations.size()) {
        throw std::runtime_error("it was written by a newer version of the game");
    }
    return version;
}

void migrate(SQLite::Database& database, std::size_t version) {
    for (; version < migrations.size(); ++version) {
        // The step and its number are committed together. A crash in between leaves the old
        // version, and the step runs again at the next start.
        SQLite::Transaction transaction(database);
        database.exec(migrations[version]);
        database.exec(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.commit();
    }
}

} // namespace

// An empty folder gives a database in memory that vanishes with its connection.
SQLite::Database open_database(const std::filesystem::path& folder) {
    const std::string file = folder.empty() ? ":memory:" : (folder / "server.db").string();
    try {
        SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // This comes before the journal settings and migrations, so a file that is refused is not
        // altered by them.
        const std::size_t version = checked_version(database);
        // A commit then survives the death of the process without waiting for the disk. A power cut may take
        // the last commits but leaves the database sound.
        database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        migrate(database, version);
        return database;
    } catch (const std::runtime_error& error) {
        // SQLiteCpp's exceptions derive from `std::runtime_error`, so they get the file name here
        // too.
        throw std::runtime_error(fmt::format("cannot use the database {}: {}", file, error.what()));
    }
}

} // namespace server
