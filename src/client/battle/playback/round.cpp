// A round of the playback: which entries of a reply it plays, and how it plays one that the board already shows.

#include "client/battle/playback/step_controller.h"

#include "rules/moves.h"
#include "support/log.h"

namespace client {

namespace {

/// The entries that a round plays, oldest first. A battle that ends on a move of the opposing side's pieces
/// plays the last two, and so does an offline battle that runs on: the player's move and then the answer.
/// Otherwise, and online while the match runs, only the last.
std::span<const protocol::move_history> round_entries(const protocol::Battledata& battle) {
    const std::span history = battle.move_history;
    const bool over = battle.battle_info.battle_status != 1;
    const bool two = over ? !history.empty() && history.back().ID > 100 : !battle_load().online();
    return history.last(std::min<size_t>(history.size(), two ? 2 : 1));
}

} // namespace

Routine Tavrinel_BattleStepController::animationStart(Reply reply) {
    reply_ = reply;
    const std::span entries = round_entries(reply->battledata);
    // Those before the entries that the board shows played come round again.
    const size_t first = reply->battledata.move_history.size() - entries.size();
    const size_t shown = board().entries_shown();
    try {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (first + i < shown) {
                co_await replay(entries[i]);
            } else {
                last_played_ = Played{entries[i], board().snapshot()};
                co_await PlayTheMoveForTeam(entries[i]);
            }
        }
    } catch (const std::exception& failure) {
        support::log::error("playback: {}", failure.what());
    }
    board().take_over(reply->battledata);
    settle();
}

Routine Tavrinel_BattleStepController::replay(protocol::move_history entry) {
    const Battle_FieldPlayers::Snapshot now = board().snapshot();
    if (last_played_ && last_played_->entry == entry) {
        board().restore(last_played_->before);
    } else {
        rewind(entry);
    }
    co_await PlayTheMoveForTeam(std::move(entry));
    // What follows starts from the board as the last reply left it.
    board().restore(now);
}

void Tavrinel_BattleStepController::rewind(const protocol::move_history& entry) const {
    const PieceId mover = checked(entry.ID);
    const Square to{entry.TO.y, entry.TO.x};
    board().place(mover, {entry.FROM.y, entry.FROM.x});
    if (entry.ROCHADE && (to.x == 3 || to.x == 7)) {
        board().place(rules::castling_rook(rules::side_of(mover), to).piece, {to.y, to.x == 3 ? 1 : 8});
    }
    if (entry.KILL_ID != 0 && !entry.PLAYER_HIT) {
        board().place(checked(entry.KILL_ID), to);
    }
    for (const protocol::SkillVictim& victim : entry.SKILL_MOVE.SKILL_MOVE_KILLS) {
        board().place(checked(victim.player_id), {victim.y, victim.x});
    }
}

} // namespace client
