#pragma once

#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace server {

/// The latest replies of each account, so that a repeated request is answered without being carried out
/// again. A `request` is a text that only the sender knows; it is stored hashed.
class ReplyLog {
public:
    explicit ReplyLog(SQLite::Database& database) : database_(database) {}

    std::optional<std::string> find(const std::string& request);

    /// An `api_key` within the reply is stored sealed with `request`, so the database alone does not reveal
    /// it.
    void add(const std::string& request, int account, const std::string& reply, const std::string& api_key);

private:
    SQLite::Database& database_;
};

} // namespace server
