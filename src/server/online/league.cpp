/*
 * Keeps each player's online wins, losses and points, and shows their league standing and the
 * ranking. `record_result` writes the points twice, to the player's record and to the score board
 * that `show_ranking` reads, so a change of points has to reach both.
 */
#include "protocol/json_codec.h"
#include "server/core/call.h"
#include "server/online/online_player.h"
#include "server/progression/rankings.h"

namespace server {
namespace {

constexpr const char* board = "online";

void show_standing(Call& call) {
    const OnlinePlayer player = OnlinePlayer::load(call, call.user_id());
    // Without a finished battle the player gets the default place, not the one that 0 points would
    // give.
    const tables::LeaguePlace place =
        player.wins + player.losses > 0 ? call.tables.league.place_of(player.points) : tables::LeaguePlace{};
    call.reply.online = {.online_points = player.points,
                         .online_liga = place.league,
                         .online_liga_stage = place.stage,
                         .online_liga_lose = player.losses,
                         .online_liga_wins = player.wins};
}

void show_ranking(Call& call) {
    Ranking ranking = ranking_of(call, board);
    call.reply.online = {.online_highscore = std::move(ranking.best),
                         .online_userscore = ranking.own_score,
                         .online_userrank = ranking.own_rank};
}

} // namespace

OnlinePlayer OnlinePlayer::load(Call& call, int user) {
    // A player without a record starts from the defaults, and nothing is stored until `save`.
    return call.store.find<OnlinePlayer>(user).value_or(OnlinePlayer{.user = user});
}

void OnlinePlayer::save(Call& call) const {
    call.store.save(user, *this);
}

void record_result(Call& call, int user, bool won) {
    const tables::League& league = call.tables.league;
    OnlinePlayer player = OnlinePlayer::load(call, user);
    ++(won ? player.wins : player.losses);
    // The table's loss is added, so it has to be negative to cost points: 5 points and a loss of
    // -10 end at 0, not -5.
    player.points = std::max(0, player.points + (won ? league.win : league.loss).points);
    player.save(call);
    call.store.set_score(board, user, player.points);
}

void add_league(Features& features) {
    features.on(ApiLinks::GetOnlineProfilStatus, show_standing);
    features.on(ApiLinks::GetOnlineRanks, show_ranking);
}

} // namespace server
