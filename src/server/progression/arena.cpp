/*
 * Runs the ranked solo battles: it picks an opponent, charges a ticket, and moves points and rank
 * when the battle ends. The drawn opponent is kept in the account's arena progress, so the target
 * shown is the one then fought, and starting the battle clears it. The reward factor is fixed at
 * the start and travels to the ending in the battle's details. Results go to three boards: the
 * ladder of ranks, the dome's points and the weekly score.
 */
#include "rules/events.h"
#include "server/account/belongings.h"
#include "server/battle/solo_battle.h"
#include "server/progression/periods.h"
#include "server/progression/rankings.h"
#include "server/progression/rivals.h"
#include "support/crypto.h"

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr int arena_locked = 3300, no_ticket = 3301;

constexpr int points_for_a_win = 30, points_for_a_loss = 10, event_points_for_a_win = 15;
/// Everyone who has entered the arena, by rank; it serves to find opponents.
const std::string ladder = "arena_ladder";
const std::string dome_board = "dome";
constexpr int ladder_reach = 10;

// The list must not be empty, since its size is the divisor.
template <class Value>
Value any_of(Call& call, const std::vector<Value>& choices) {
    return choices[call.random() % choices.size()];
}

/// Other players within one rank of the caller.
std::vector<int> neighbours(Call& call) {
    // Entering the caller's own rank first makes sure that score_of finds an entry, so value() has
    // something to return.
    call.store.set_score(ladder, call.user_id(), call.account().arena_rank);
    const Score own = call.store.score_of(ladder, call.user_id()).value();
    // The window lies around the caller's place: at place 15 it begins at 5 and takes 21 places,
    // up to 25. Near the top it begins at 1 instead.
    const int first = std::max(own.rank - ladder_reach, 1);
    std::vector<int> found;
    for (const Score& other : call.store.ranking(ladder, 2 * ladder_reach + 1, first)) {
        if (other.account != own.account && std::abs(other.score - own.score) <= 1) {
            found.push_back(other.account);
        }
    }
    return found;
}

/// The opponent stays the same until it has been fought.
Army waiting_rival(Call& call) {
    Account& account = call.account();
    ArenaProgress& arena = account.progress.arena;
    // A card of 0 means that nothing is drawn yet. The card is drawn even when a player is found,
    // because it marks the choice as made; a rival_account of 0 then stands for a computer
    // opponent.
    if (arena.rival_card == 0) {
        const std::vector<int> players = neighbours(call);
        arena.rival_account = players.empty() ? 0 : any_of(call, players);
        arena.rival_card = any_of(call, roster(call.tables));
    }
    if (arena.rival_account != 0) {
        return army_of(call.account_of(arena.rival_account), call.tables);
    }
    return rival_army(call.tables, arena.rival_card, call.tables.arena.at(account.arena_rank).deck_level);
}

void arena_target(Call& call) {
    Account& account = call.account();
    const Army rival = waiting_rival(call);
    call.reply.arenadata = {.arena_typ = account.progress.arena.rival_account != 0 ? "player" : "computer",
                            .arena_target_id = account.progress.arena.rival_account,
                            .arena_target_name = support::base64_encode(rival.name),
                            .arena_target_profil = std::to_string(rival.avatar),
                            .arena_points = account.progress.arena.points,
                            .arena_points_max = call.tables.arena.at(account.arena_rank).points,
                            .arena_points_win = points_for_a_win,
                            .arena_points_lost = points_for_a_loss,
                            .arena_rank = account.arena_rank,
                            .arena_event_end = last_day(this_week(call, account))};
}

void arena_rankings(Call& call) {
    Ranking dome = ranking_of(call, dome_board);
    Ranking week = ranking_of(call, weekly_board("arena", this_week(call, call.account())));
    call.reply.arenadata = {.arena_rank = call.account().arena_rank,
                            .arena_highscore = std::move(dome.best),
                            .arena_eventhighscore = std::move(week.best),
                            .arena_userscore = dome.own_score,
                            .arena_userrank = dome.own_rank,
                            .arena_eventrank = week.own_rank,
                            .arena_eventscre = week.own_score};
}

void start_battle(Call& call) {
    Account& account = call.account();
    require(account.level >= rules::arena_player_level, arena_locked);
    pay(account.arena_tickets.amount, 1, no_ticket);
    // Settled here and stored with the battle, so premium time that runs out during the fight does
    // not change the reward.
    const bool bonus = call.number("Ad") == 1 || account.premium_until > call.now;
    // The army is taken before the card is cleared; in the other order waiting_rival would draw a
    // fresh opponent instead of the one shown to the player.
    Army rival = waiting_rival(call);
    account.progress.arena.rival_card = 0;
    start_solo_battle(call,
                      {.kind = "arena",
                       .details = {{"reward_factor", bonus ? rules::arena_bonus_factor : 1}},
                       .strength = call.tables.arena.at(account.arena_rank).strength,
                       .record = {own_army(call), std::move(rival), std::to_string(account.arena_rank)}});
}

RewardList end_battle(Call& call, const BattleOutcome& outcome) {
    Account& account = call.account();
    const tables::ArenaStage& stage = call.tables.arena.at(account.arena_rank);
    const bool in_dome = account.arena_rank == rules::dome_rank;
    int& points = account.progress.arena.points;
    // Points never fall below 0: a loss at 6 points leaves 0.
    points = outcome.won ? points + points_for_a_win : std::max(points - points_for_a_loss, 0);
    // Points beyond the stage's goal carry over: with a goal of 100, a win at 85 gives 115,
    // promotes and leaves 15. In the dome there is no promotion, so points keep adding up.
    const bool promoted = outcome.won && !in_dome && points >= stage.points;
    if (promoted) {
        points -= stage.points;
    }
    // The account's own rank is not changed here; the arena_rank reward below stands for the step
    // up. The boards get the new rank at once, so a promotion into the dome enters the dome board
    // with the points carried over.
    const int rank = account.arena_rank + (promoted ? 1 : 0);
    call.store.set_score(ladder, account.id, rank);
    if (rank == rules::dome_rank) {
        call.store.set_score(dome_board, account.id, points);
    }
    if (!outcome.won) {
        return {};
    }

    add_to_score(call, weekly_board("arena", this_week(call, account)), points_for_a_win);
    const int factor = outcome.battle.details.at("reward_factor");
    RewardList rewards{{in_dome ? kind::trophy : kind::arena_points, 0, points_for_a_win},
                       {kind::coin, 0, stage.gold * factor},
                       {kind::experience, 0, stage.exp * factor},
                       {kind::event_points, 0, event_points_for_a_win}};
    if (promoted) {
        rewards.insert(rewards.begin(), {{kind::arena_rank, 0, 1}, {kind::diamond, 0, stage.diamonds}});
        call.happened(account, {"promotion"});
    }
    return rewards;
}

} // namespace

void add_arena(Features& features) {
    features.on(ApiLinks::GetArenaTarget, arena_target);
    features.on(ApiLinks::GetBattleDomeRanks, arena_rankings);
    features.on(ApiLinks::StartArenaBattle, start_battle);
    features.battle_endings["arena"] = end_battle;
}

} // namespace server
