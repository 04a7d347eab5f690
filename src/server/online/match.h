#pragma once

#include "protocol/competition.h"
#include "server/battle/battle.h"

namespace server {

/// One of the two players of a match.
struct Seat {
    int user = 0;
    std::string clan; ///< Base64.
    /// A search has told this player of the match.
    bool informed = false;
    /// On the turns that are over.
    int seconds_used = 0;
    /// How many turns the match had in the last reply that showed it to this player.
    int turns_seen = 0;
    /// What the match has earned this player, once it is over.
    protocol::Rewards reward;
};
BOOST_DESCRIBE_STRUCT(Seat, (), (user, clan, informed, seconds_used, turns_seen, reward))

/// A battle between two players. The host plays the pieces 1 to 16 and moves first.
struct Match {
    static constexpr const char* document_kind = "online_match";

    int id = 0;
    Seat host, guest;
    BattleRecord record;
    support::UtcTime paired_at;
    /// From when the side to move is charged; empty until the host has started the match.
    std::optional<support::UtcTime> clock_runs_from;
    int winner = 0; ///< A user id.
    bool quit = false;

    bool is_over() const { return winner != 0; }
    Seat& seat_of(int user) { return user == host.user ? host : guest; }
    Seat& opponent_of(int user) { return user == host.user ? guest : host; }
    int user_to_move() const { return (record.turns.size() % 2 == 0 ? host : guest).user; }
};
BOOST_DESCRIBE_STRUCT(Match, (), (id, host, guest, record, paired_at, clock_runs_from, winner, quit))

/// The caller's present match, which may be over.
std::optional<Match> current_match(Call& call);
void save_match(Call& call, const Match& match);

/// Gives a new match its id, and makes it the present one of both players.
void open_match(Call& call, Match& match);

/// Records the result, and grants both players what they have earned.
void finish_match(Call& call, Match& match, int winner, bool quit);

/// Takes the caller out of their present match. A running one is called off when no move has been made, and
/// is otherwise lost.
void leave_match(Call& call);

/// Who plays and how it stands, as a reply tells it.
protocol::Online online_of(const Match& match);

} // namespace server
