/*
 * Carries an online match to its opening board, or calls it off, through quiet server calls. The
 * host sends the start call and, once that is accepted, asks for the status a single time, while
 * the guest polls it. call_off raises a flag and returns the routine that stores the server's
 * answer, for which deletion waits.
 */
#include "client/battle/scene/online_start.h"

namespace client {

namespace {

constexpr int guest_start_attempts = 5;

Routine pause(float seconds) {
    if (seconds > 0) {
        co_await wait_seconds(seconds);
    }
}

Task<Reply> ask_status() { return ask_server_quietly(link_to_match(ApiLinks::GetOnlineBattleStatus)); }

/// A refusal of either call ends the start; the host asks nothing again.
Task<Reply> loadOnlineBattle(StartRhythm rhythm) {
    co_await pause(rhythm.before_host_start);
    const Reply started = co_await ask_server_quietly(link_to_match(ApiLinks::StartOnlineBattle));
    if (!started.accepted()) {
        co_return started;
    }
    co_await pause(rhythm.before_request);
    co_return co_await ask_status();
}

/// The guest can load the board only once the host has started the match.
Task<Reply> await_host(StartRhythm rhythm) {
    for (int attempt = 1;; ++attempt) {
        co_await pause(rhythm.before_request + rhythm.guest_wait);
        const Reply reply = co_await ask_status();
        // The fifth reply is returned even when refused, so a guest refused throughout makes five
        // calls with four retry pauses between them.
        if (reply.accepted() || attempt == guest_start_attempts) {
            co_return reply;
        }
        co_await pause(rhythm.guest_retry);
    }
}

} // namespace

std::string link_to_match(const protocol::Endpoint& endpoint) {
    return fill(endpoint, {{"MatchID", battle_load().online_matchID}});
}

Task<Reply> OnlineStart::load(bool host, StartRhythm rhythm) {
    return host ? loadOnlineBattle(rhythm) : await_host(rhythm);
}

Routine OnlineStart::call_off() {
    // Raised here and not inside the routine, so that deletion() waits for the reply from this
    // moment on instead of returning none.
    calling_off_ = true;
    return await_deletion();
}

Task<std::optional<Reply>> OnlineStart::deletion() {
    if (!calling_off_) {
        co_return std::nullopt;
    }
    co_await wait_until([&] { return deleted_.has_value(); });
    co_return deleted_;
}

Routine OnlineStart::await_deletion() { deleted_ = co_await ask_server_quietly(fill(ApiLinks::DeleteonlineMatch)); }

} // namespace client
