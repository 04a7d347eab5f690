#pragma once

#include "support/date_time.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace server {

class Call;

/// The latest texts from a player's opponent. They are numbered from 1 in each match.
struct Mailbox {
    int last_number = 0;
    std::vector<std::string> texts;
};
BOOST_DESCRIBE_STRUCT(Mailbox, (), (last_number, texts))

/// An account's part in online play, stored under the account's id.
struct OnlinePlayer {
    static constexpr const char* document_kind = "online_player";

    static OnlinePlayer load(Call& call, int user);
    void save(Call& call) const;

    int user = 0;
    int points = 0;
    int wins = 0;
    int losses = 0;

    /// The present match, which stays theirs after its end until they search again; 0 for none.
    int match = 0;
    int opponent = 0;
    Mailbox mailbox;
};
BOOST_DESCRIBE_STRUCT(OnlinePlayer, (), (user, points, wins, losses, match, opponent, mailbox))

// The league

/// Counts a result for the player's standing and in the ranking.
void record_result(Call& call, int user, bool won);

// Presence, as the relay sees it

/// The player counts as present until then, or until their next poll.
void expect_until(Call& call, int user, support::UtcTime time);
/// Whether the player has stopped polling the relay.
bool is_absent(Call& call, int user);

} // namespace server
