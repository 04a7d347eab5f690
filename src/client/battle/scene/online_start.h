#pragma once

#include "client/battle/scene/game_start.h"

namespace client {

/// An endpoint's link, filled with the match of this battle.
std::string link_to_match(const protocol::Endpoint& endpoint);

/// How an online match comes to its opening board, and how a match that never starts is called off.
class OnlineStart {
public:
    /// The reply with the opening board, or a refusal. The host starts the match and asks nothing again; the
    /// guest asks until the host has started it, five times at most.
    static Task<Reply> load(bool host, StartRhythm rhythm);

    /// Asks the server to forget the match, in a routine for the battle to run.
    Routine call_off();
    /// The reply to calling the match off, once it has come; none when the match was not called off.
    Task<std::optional<Reply>> deletion();

private:
    Routine await_deletion();

    bool calling_off_ = false;
    std::optional<Reply> deleted_;
};

} // namespace client
