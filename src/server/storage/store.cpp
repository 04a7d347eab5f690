/*
 * Carries out the store's operations as SQL on the one database connection it refers to. Values
 * are bound through `query`, and small helpers turn the result into a number, a text or a list,
 * with an absent row becoming an empty optional. The templates in the header convert documents to
 * and from JSON and call the private methods here with the document's kind. No method opens a
 * transaction, so grouping several calls is up to the caller.
 */
#include "server/storage/store.h"

#include "server/storage/database.h"
#include "support/crypto.h"

namespace server {
namespace {

constexpr int first_user_id = 100001;
// Gives keys of 32 hex digits, which must not outgrow the 64-digit pad that the reply log seals
// them with.
constexpr int api_key_bytes = 16;

// Takes the first column of the first row. For a statement that writes and has a RETURNING clause,
// this one step also carries out the write.
std::optional<int> first_number(SQLite::Statement statement) {
    return statement.executeStep() ? std::optional(statement.getColumn(0).getInt()) : std::nullopt;
}

std::optional<std::string> first_text(SQLite::Statement statement) {
    return statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
}

// Reads every row before returning, so the caller may change the table while going through the
// texts.
std::vector<std::string> all_texts(SQLite::Statement statement) {
    std::vector<std::string> texts;
    while (statement.executeStep()) {
        texts.push_back(statement.getColumn(0).getString());
    }
    return texts;
}

} // namespace

// max() without grouping yields one row even from an empty table, where it is null and the first
// id is used; with a highest id of 100007 the new one is 100008. An ignored insert returns no row,
// hence no id.
std::optional<int> Store::add_account(const std::string& name) {
    return first_number(
        query(database_,
              "INSERT OR IGNORE INTO accounts SELECT ifnull(max(id) + 1, ?), ?, '{}' FROM accounts "
              "RETURNING id",
              first_user_id, name));
}

std::optional<std::string> Store::account_document(int id) {
    return first_text(query(database_, "SELECT document FROM accounts WHERE id = ?", id));
}

// An id without an account changes nothing and raises no error, so the account must have been
// added before.
void Store::save_account_document(int id, const std::string& document) {
    query(database_, "UPDATE accounts SET document = ? WHERE id = ?", document, id).exec();
}

// The returned text is the only copy of the key: it cannot be recovered from the hash that is
// stored.
std::string Store::issue_key(int account) {
    std::string key = support::random_hex(api_key_bytes);
    query(database_, "INSERT INTO api_keys VALUES (?, ?)", account, support::sha256_hex(key)).exec();
    return key;
}

bool Store::is_key_of(int account, const std::string& key) {
    const std::string hash = support::sha256_hex(key);
    bool found = false;
    for (const std::string& known :
         all_texts(query(database_, "SELECT hash FROM api_keys WHERE account = ?", account))) {
        // Goes on after a match, so the duration does not tell which of the account's keys it was.
        // An account without keys yields false.
        found |= support::equal_in_constant_time(known, hash);
    }
    return found;
}

std::optional<int> Store::linked_account(const std::string& identity) {
    return first_number(query(database_, "SELECT account FROM links WHERE identity = ?", identity));
}

void Store::link(const std::string& identity, int account) {
    query(database_, "INSERT INTO links VALUES (?, ?)", identity, account).exec();
}

void Store::unlink(const std::string& identity) {
    query(database_, "DELETE FROM links WHERE identity = ?", identity).exec();
}

std::optional<std::string> Store::document(const char* kind, int id) {
    return first_text(query(database_, "SELECT document FROM documents WHERE kind = ? AND id = ?", kind, id));
}

std::vector<std::string> Store::documents(const char* kind) {
    return all_texts(query(database_, "SELECT document FROM documents WHERE kind = ? ORDER BY id", kind));
}

void Store::save_document(const char* kind, int id, const std::string& text) {
    // Serves both for a new document and for a changed one: a row that conflicts with the new one
    // is replaced.
    query(database_, "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", kind, id, text).exec();
}

void Store::erase_document(const char* kind, int id) {
    query(database_, "DELETE FROM documents WHERE kind = ? AND id = ?", kind, id).exec();
}

// Returns 1 for a kind's first call, then 2, 3 and so on. The count is kept apart from the
// documents, so erasing one does not free its id. Both the insert and the update return a row, so
// the optional is never empty here.
int Store::count_up(const char* kind) {
    return *first_number(query(
        database_,
        "INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last", kind));
}

void Store::set_score(const std::string& board, int account, int score) {
    query(database_, "INSERT OR REPLACE INTO scores VALUES (?, ?, ?)", board, account, score).exec();
}

// The rank is the number of entries that are better or equal in score with an account id up to
// this one, itself included. With account 7 at 50 and accounts 3 and 9 at 40, account 9 counts all
// three and ranks third. `ranking` sorts by the same rule; change both together.
std::optional<Score> Store::score_of(const std::string& board, int account) {
    auto row = query(database_, R"(
        SELECT name, score, (SELECT count(*) FROM scores AS other WHERE other.board = own.board AND
            (other.score > own.score OR (other.score = own.score AND other.account <= own.account)))
        FROM scores AS own JOIN accounts ON id = own.account WHERE own.board = ? AND own.account = ?)",
                     board, account);
    if (!row.executeStep()) {
        return std::nullopt;
    }
    return Score{account, row.getColumn(0).getString(), row.getColumn(1).getInt(), row.getColumn(2).getInt()};
}

// `first_rank` counts from 1, so 11 skips ten rows and the lines are numbered from 11. A board
// with fewer entries gives fewer lines or none.
std::vector<Score> Store::ranking(const std::string& board, int count, int first_rank) {
    auto rows = query(database_, R"(
        SELECT account, name, score FROM scores JOIN accounts ON id = account
        WHERE board = ? ORDER BY score DESC, account LIMIT ? OFFSET ?)",
                      board, count, first_rank - 1);
    std::vector<Score> lines;
    for (int rank = first_rank; rows.executeStep(); ++rank) {
        lines.push_back(
            {rows.getColumn(0).getInt(), rows.getColumn(1).getString(), rows.getColumn(2).getInt(), rank});
    }
    return lines;
}

} // namespace server
