#pragma once

#include "client/core/game.h"
#include "protocol/api_links.h"
#include "protocol/reply.h"

namespace client {

using protocol::ApiLinks;
using protocol::fill;

/// A parsed reply, cheap to copy and to keep. `reply->userdata` reads its sections.
class Reply {
public:
    Reply() : Reply(protocol::RootObject()) {}
    explicit Reply(protocol::RootObject root)
        : root_(std::make_shared<const protocol::RootObject>(std::move(root))) {}

    bool accepted() const { return root_->accepted(); }
    /// Why it was refused, in the player's language.
    std::string refusal() const;

    const protocol::Data* operator->() const { return &root_->data; }
    const protocol::RootObject& root() const { return *root_; }

private:
    std::shared_ptr<const protocol::RootObject> root_;
};

/// The one client of the game server. Screens use it through `ask_server`.
class Api : public Singleton<Api> {
public:
    struct Request {
        /// An endpoint's path with all but the account's own placeholders filled.
        std::string link;
        /// Makes it a POST.
        std::optional<std::string> body;
        /// Covers the screen until the reply is there, so that nothing is sent twice.
        bool blocking = true;
    };

    /// Ends with a readable reply: after any failure it offers the retry window and sends the same request
    /// again.
    Task<Reply> ApiRequest(Request request);

    /// Makes a reply the last one and applies the checks that every reply undergoes. False when one of them
    /// leads to another scene: a new day, maintenance, a locked account or an outdated game.
    bool receive(const Reply& reply);
    /// For the bodies of bundle lists and bundles, which are no replies of this client: only maintenance and
    /// a lock lead to their scenes, and with `versions` also an outdated game. The reply becomes the last one
    /// only when it leads there, for that scene to read. False when it does.
    bool gate(const Reply& reply, bool versions);

    /// The last reply; it outlives scene loads.
    const Reply& getObject() const { return last_reply_; }

    /// The whole address of a link, with the account filled in. It holds the key and is never logged.
    std::string url_of(const std::string& link) const;

    /// The server's base address.
    std::string API_Server;

private:
    /// Maintenance, a locked account and an outdated game, after the new day; false when one of them leads
    /// to another scene.
    bool check_gates(const Reply& reply, bool new_day);

    Reply last_reply_;
    /// The server's time of the last reply whose time could be compared, as it came.
    std::string current_datetime_;
};

/// Sends a request and waits for its reply, with the screen covered meanwhile.
Task<Reply> ask_server(std::string link);
/// The same as a POST.
Task<Reply> ask_server(std::string link, std::string body);
/// The same while the player goes on using the screen, for status requests and polls.
Task<Reply> ask_server_quietly(std::string link);

/// Whether the server takes this version of the game.
bool version_is_accepted(const protocol::ServiceData& service);

/// A name as it travels, in Base64, made readable; empty when it is malformed.
std::string decoded(std::string_view base64);

} // namespace client
