#pragma once

#include "server/account/account.h"
#include "server/options.h"

#include <memory>

namespace server {

class Call;

/// What a device stores as "GameID" and "ApiKey".
struct Credentials {
    int user_id = 0;
    std::string api_key;
};

/// The game server, running on threads of its own while this object lives. Any thread may use it.
class Server {
public:
    /// Throws a one-line reason when the content, the data folder, the database or the port cannot be used.
    explicit Server(Options options = {});
    ~Server();

    /// "http://HOST:PORT".
    std::string url() const;
    int port() const;

    void set_maintenance(bool on);
    void set_locked(int user_id, bool locked);

    // Direct access, to prepare and inspect accounts. These throw where a request would be refused.

    Credentials create_account(const std::string& name);
    Account account(int user_id);
    void edit_account(int user_id, const std::function<void(Account&)>& edit);
    /// Runs `work` in one transaction, as if it were an endpoint that this user had called.
    void run_as(int user_id, const std::function<void(Call&)>& work);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
