#pragma once

#include "protocol/api_links.h"
#include "protocol/reply.h"
#include "server/http/message.h"
#include "server/server.h"

#include <memory>

namespace testing {

using Arguments = std::vector<protocol::Argument>;

/// A player who speaks the protocol over real HTTP and waits for each answer. One thread at a time may use
/// it.
class ApiClient {
public:
    explicit ApiClient(std::string server_url, server::Credentials player = {});

    std::string url;
    server::Credentials credentials;
    /// Sent with every request while it is not empty.
    std::string idempotency_key;

    /// An endpoint's path with this player's id and key.
    std::string path(const protocol::Endpoint& endpoint, Arguments arguments = {}) const;

    /// A GET, or a POST when there is a body. The status is 0 when the server did not answer.
    server::HttpResponse fetch(const std::string& path, const std::string& body = {});

    /// The reply's sections. Throws unless the answer is HTTP 200 with a readable reply.
    protocol::Data ask(const std::string& path, const std::string& body = {});
    protocol::Data ask(const protocol::Endpoint& endpoint, Arguments arguments = {},
                       const std::string& body = {}) {
        return ask(path(endpoint, std::move(arguments)), body);
    }

    /// Creates an account and, when that is accepted, goes on as its owner.
    protocol::Data create_account(const std::string& name);
    protocol::Data start_mission(int mission, const std::string& difficulty = "normal");
    /// `turn` is the path after the key: "13/4/5/0/0/0/null".
    protocol::Data play(const std::string& turn);
    protocol::Data autoplay() { return play("0/0/0/0/0/0"); }
    /// Autoplays the running battle and returns its last reply.
    protocol::Data play_to_the_end();

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

} // namespace testing
