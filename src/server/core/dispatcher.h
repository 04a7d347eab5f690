#pragma once

#include "server/core/call.h"
#include "server/storage/reply_log.h"

namespace server {

class HttpServer;

/// Leads each request to its page or route, and sees to what all endpoints share: maintenance, signing in,
/// repeated requests, the reply's envelope, refusals and long polls.
class Dispatcher {
public:
    Dispatcher(World& world, HttpServer& http);

    void handle(HttpRequest request, Responder respond);

    /// Commits a call and resumes the long polls that it woke.
    void commit(Call& call);

private:
    /// A routed request that has not been answered yet.
    struct Exchange {
        const Route& route;
        HttpRequest request;
        std::vector<std::string> segments;
        Responder respond;
    };
    using Waiting = std::shared_ptr<const Exchange>;

    void run(const Waiting& exchange, bool wait_is_over);
    /// Nothing when the request has become a long poll.
    std::optional<HttpResponse> carry_out(const Waiting& exchange, bool wait_is_over);
    void admit(Call& call) const;
    void park(const Waiting& exchange, const Wait& wait);
    HttpResponse refused(const Route& route, const Refusal& refusal) const;
    std::string base_url(const HttpRequest& request) const;

    World& world_;
    HttpServer& http_;
    // Guarded by the world's mutex.
    ReplyLog replies_;
    std::map<std::string, std::map<std::uint64_t, Waiting>> waiting_by_topic_;
    std::uint64_t last_ticket_ = 0;
};

} // namespace server
