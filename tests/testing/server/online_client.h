#pragma once

#include "protocol/online.h"
#include "testing/server/api_client.h"

namespace testing {

/// Creates an account that is high enough for online matches.
server::Credentials create_online_account(server::Server& server, const std::string& name);

/// An `ApiClient` with the steps of an online match.
class OnlineClient : public ApiClient {
public:
    using ApiClient::ApiClient;

    int id() const { return credentials.user_id; }

    /// One poll. It remembers a match that the reply names.
    protocol::Data search(const std::string& kind = protocol::match_kind::own_levels);
    /// Asks an endpoint that takes nothing but the match's id; `suffix` follows its template.
    protocol::Data ask_match(const protocol::Endpoint& endpoint, const std::string& suffix = {});
    protocol::Data status() { return ask_match(protocol::ApiLinks::GetOnlineBattleStatus); }
    protocol::Data move(int piece, int y, int x);

    /// False when the relay refuses it.
    bool say(const std::string& text);
    /// The texts since the last call. With `wait` it is a long poll.
    std::vector<std::string> listen(bool wait = false);

    int match = 0;
    int opponent = 0;
    bool is_host = false;
    int last_message = 0;
};

/// Pairs the two, and has the host start the match.
void start_match(OnlineClient& host, OnlineClient& guest);

} // namespace testing
