// The end of an entry and its falls: the checks, the round's stat changes, and the pieces that leave the board.

#include "client/battle/playback/step_controller.h"

#include "rules/moves.h"

namespace client {

Routine Tavrinel_BattleStepController::play_check(PieceId king, int flag,
                                                  std::vector<protocol::Battle_chess> checkers, bool round) {
    if (flag != 1 || checkers.empty()) {
        co_return;
    }
    // After the round the reply's graveyard of the king's side tells whether it fell, whatever its life;
    // after a move the life that the board gives it, whatever the reply says.
    const std::vector<protocol::Grave>& graveyard = rules::side_of(king) == Side::Player
                                                        ? reply_->battledata.player_graveyard
                                                        : reply_->battledata.enemy_graveyard;
    Check check{king,
                {},
                round ? std::ranges::find(graveyard, king, &protocol::Grave::KILLED_ID) != graveyard.end()
                      : board().piece(king).CARD_HEALTH < 1,
                round};
    std::ranges::transform(checkers, std::back_inserter(check.checkers),
                           [](const protocol::Battle_chess& checker) { return checked(checker.id); });
    co_await view_->announce_check(check);
    bool fallen = false;
    for (size_t i = 0; i < check.checkers.size(); ++i) {
        const PieceId id = check.checkers[i];
        // Once the check has been shown each piece takes its effects as the reply has them, and strikes with
        // them.
        board().edit(id).CARD_EFFECTS = reply_->battledata.piece(id).CARD_EFFECTS;
        // The king falls once: after the first strike when the check found it fallen, or, where the pieces
        // strike one by one, after the first strike that finds it without life.
        const bool falls = !fallen && (i == 0 || view_->strikes_check_one_by_one()) &&
                           (round ? check.king_falls : board().piece(king).CARD_HEALTH < 1);
        const rules::HitSteps steps = rules::hit_steps(board().fighter(id), board().fighter(king), {});
        // The flat scene's action panels count the strike down on the king, which takes it once, as they have
        // told its damage; the 3D scene's views only show it, and the king's life waits for the reply.
        bool struck = views_.size() != 1;
        const auto strike = [&](size_t step) {
            if (!struck && step < steps.size() && steps[step].type == rules::HitStep::Type::Damage) {
                struck = true;
                board().apply(steps[step], king, king);
            }
        };
        co_await view_->strike_king(check, i, steps, strike);
        for (size_t step = 0; step < steps.size(); ++step) {
            strike(step);
        }
        view_->unframe_check(i, falls);
        if (falls) {
            fallen = true;
            co_await bury(std::vector(1, king), "Checkmate");
        }
    }
    co_await view_->end_check(std::move(check));
}

Routine Tavrinel_BattleStepController::play_stat_changes(std::vector<protocol::STATS_CHANGE> changes,
                                                         Side mover) {
    // A view that tells each change on its own lets its piece fall at once; the others show all first.
    const bool one_by_one = view_->tells_stat_changes_one_by_one();
    // Only the flat scene's panels count a life down, each as it ends its count; where no panel tells a
    // change, and in the 3D scene, the lives wait for the reply, but for those that fall.
    const bool counts_down = views_.size() == 1;
    std::vector<PieceId> fallen;
    for (const protocol::STATS_CHANGE& change : changes) {
        const PieceId id = checked(change.id);
        co_await view_->foretell_stat_change(change, [&] {
            if (counts_down) {
                board().apply({.type = rules::HitStep::Type::Damage, .change = -change.value}, id, id);
            }
        });
        if (change.kill) {
            fallen.push_back(change.id);
        }
        if (one_by_one) {
            co_await bury(std::exchange(fallen, {}), change.typ);
        }
    }
    // The flat board waits for its popups also when there are none.
    if (!changes.empty() || view_.get() == views_.front().get()) {
        co_await view_->show_stat_changes(changes, mover);
    }
    co_await bury(fallen, "Poison");
}

void Tavrinel_BattleStepController::let_fall(const std::vector<PieceId>& fallen, bool keep_lives) {
    for (const PieceId id : fallen) {
        fallen_.push_back(id);
        if (keep_lives) {
            board().place(id, {});
        } else {
            board().fell(id);
        }
    }
}

Routine Tavrinel_BattleStepController::bury(std::vector<PieceId> fallen, std::string cause, bool keep_lives) {
    let_fall(fallen, keep_lives);
    if (!fallen.empty()) {
        co_await view_->bury(fallen, cause);
    }
}

Routine Tavrinel_BattleStepController::bury_skill_kills(std::vector<PieceId> fallen, std::string cause,
                                                        bool keep_lives) {
    let_fall(fallen, keep_lives);
    if (!fallen.empty()) {
        co_await view_->bury_skill_kills(fallen, cause);
    }
}

} // namespace client
