#pragma once

#include "protocol/json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

/// One line of a ranking.
struct Score {
    int account = 0;
    std::string name;
    int score = 0;
    int rank = 0; ///< From 1; of equal scores the older account ranks first.
};

/// Everything that the server keeps. Use it only inside a request's transaction, as `call.store`.
class Store {
public:
    explicit Store(SQLite::Database& database) : database_(database) {}

    // Accounts. Endpoints reach them through `Call`, which also saves them.

    /// The new account's id; nothing when the name is taken.
    std::optional<int> add_account(const std::string& name);
    std::optional<std::string> account_document(int id);
    void save_account_document(int id, const std::string& document);

    /// Makes a further API key for an account. Only its hash is kept.
    std::string issue_key(int account);
    bool is_key_of(int account, const std::string& key);

    // Links from an identity at a sign-in provider to an account.

    std::optional<int> linked_account(const std::string& identity);
    void link(const std::string& identity, int account);
    void unlink(const std::string& identity);

    // Documents: described structs with a `static constexpr const char* document_kind`, such as battles or
    // clans. A source file that uses these includes "protocol/json_codec.h".

    template <class Document>
    std::optional<Document> find(int id) {
        const auto text = document(Document::document_kind, id);
        return text ? std::optional(parse_stored<Document>(*text)) : std::nullopt;
    }

    /// In the order of their ids.
    template <class Document>
    std::vector<Document> all() {
        std::vector<Document> found;
        for (const std::string& text : documents(Document::document_kind)) {
            found.push_back(parse_stored<Document>(text));
        }
        return found;
    }

    template <class Document>
    void save(int id, const Document& value) {
        save_document(Document::document_kind, id, protocol::to_json(value));
    }

    template <class Document>
    void erase(int id) {
        erase_document(Document::document_kind, id);
    }

    /// An id that no document of this kind has had before, from 1 up.
    template <class Document>
    int new_id() {
        return count_up(Document::document_kind);
    }

    /// Throws when what was stored cannot be read back.
    template <class Document>
    static Document parse_stored(const std::string& text) {
        std::optional<Document> value = protocol::from_json<Document>(text);
        if (!value) {
            throw std::runtime_error("a stored document is unreadable");
        }
        return std::move(*value);
    }

    // Rankings. A board is any name, such as "arena" or "relay/2025-03-03".

    void set_score(const std::string& board, int account, int score);
    std::optional<Score> score_of(const std::string& board, int account);
    /// Up to `count` lines, best first, beginning with the rank `first_rank`.
    std::vector<Score> ranking(const std::string& board, int count, int first_rank = 1);

private:
    std::optional<std::string> document(const char* kind, int id);
    std::vector<std::string> documents(const char* kind);
    void save_document(const char* kind, int id, const std::string& text);
    void erase_document(const char* kind, int id);
    int count_up(const char* kind);

    SQLite::Database& database_;
};

} // namespace server
