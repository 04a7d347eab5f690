#include "client/battle/playback/step_controller.h"

#include "rules/moves.h"

namespace client {

PieceId checked(int id) {
    if (!rules::is_piece_id(id)) {
        throw Error("the reply names the piece {}", id);
    }
    return id;
}

std::vector<PieceId> kills_of(const protocol::SKILL_MOVE& skill) {
    std::vector<PieceId> kills;
    std::ranges::transform(skill.SKILL_MOVE_KILLS, std::back_inserter(kills),
                           [](const protocol::SkillVictim& victim) { return checked(victim.player_id); });
    return kills;
}

int animation_mode() {
    return std::clamp(game().preferences.get_int("Animation"), 0, 2);
}

void Tavrinel_BattleStepController::settle() const {
    for (const Ref<BattleView>& view : views_) {
        view->settle();
    }
}

bool Tavrinel_BattleStepController::plays_in_3d() const {
    return views_.size() > 1 && game().preferences.get_int("Animation") == 0;
}

void Tavrinel_BattleStepController::on_create() {
    for (const auto& component : object().components()) {
        if (auto* view = dynamic_cast<BattleView*>(component.get())) {
            views_.emplace_back(*view);
        }
    }
}

void Tavrinel_BattleStepController::choose_view() {
    const Ref<BattleView> chosen = plays_in_3d() ? views_.back() : views_.front();
    if (chosen.get() != view_.get()) {
        view_ = chosen;
        settle();
    }
}

Routine Tavrinel_BattleStepController::PlayTheMoveForTeam(protocol::move_history entry) {
    settle();
    fallen_.clear();
    // The speed button takes effect at the next section: the walk and its hit are one.
    choose_view();
    const PieceId mover = checked(entry.ID);
    const Side side = rules::side_of(mover);
    const int defender = entry.PLAYER_HIT ? entry.PLAYER_HIT_ID : entry.KILL_ID;
    const Walk walk{
        mover, {entry.FROM.y, entry.FROM.x}, {entry.TO.y, entry.TO.x}, defender ? checked(defender) : 0};

    co_await view_->begin_entry(walk);
    if (defender) {
        co_await play_attack(walk, !entry.PLAYER_HIT, entry.KILL_ID);
    } else {
        co_await play_move(walk, entry.ROCHADE);
    }

    choose_view();
    const std::optional<SkillCast> cast = cast_of(entry);
    // A stored mode that the 3D scene has no view for plays on the flat board without skills.
    const int stored = game().preferences.get_int("Animation");
    if (cast && (views_.size() == 1 || (stored >= 0 && stored <= 2))) {
        co_await play_skill(*cast);
    }
    // An entry without a skill still gives up the pieces that its kill list names, where the mode walks that
    // list.
    const std::vector<PieceId> skill_kills = takes_skill_kills(cast) ? kills_of(entry.SKILL_MOVE)
                                                                      : std::vector<PieceId>();
    const bool kills_first = view_->buries_skill_kills_first();
    const bool keep_lives = cast && !view_->zeroes_skill_kills(*cast);
    if (kills_first) {
        co_await bury_skill_kills(skill_kills, entry.SKILL_MOVE.typ, keep_lives);
    }
    board().promote_pawns(reply_->battledata, side);
    co_await view_->end_move(walk, cast);
    if (!kills_first) {
        co_await bury_skill_kills(skill_kills, entry.SKILL_MOVE.typ, keep_lives);
    }
    if (!cast && !entry.SKILL_MOVE.typ.empty()) {
        co_await view_->end_unknown_skill(mover, entry.SKILL_MOVE.typ);
    }

    // The checks meet the auras of the board as the move has left it.
    reckon_auras(side);
    const protocol::BattleInfo& info = reply_->battledata.battle_info;
    const bool own = side == Side::Player;
    choose_view();
    co_await play_check(rules::king_of(rules::other(side)),
                        own ? info.battle_chess_to_enemy : info.battle_chess_to_player,
                        own ? info.battle_chess_player : info.battle_chess_enemy, false);
    choose_view();
    co_await play_stat_changes(entry.STATS_CHANGE, side);
    choose_view();
    co_await play_check(rules::king_of(side),
                        own ? info.battle_chess_to_player_roundbased : info.battle_chess_to_enemy_roundbased,
                        own ? info.battle_chess_enemy_round : info.battle_chess_player_round, true);
    co_await view_->end_entry(side);
    // Offline, the computer's answer sets out from the board that the server left between the two moves,
    // but for what has fallen in the move, with its auras.
    if (own && !battle_load().online()) {
        board().take_board_between(reply_->battledata);
        for (const PieceId id : fallen_) {
            board().place(id, {});
        }
        reckon_auras(side);
    }
}

bool Tavrinel_BattleStepController::takes_skill_kills(const std::optional<SkillCast>& cast) const {
    if (views_.size() == 1) {
        return true;
    }
    // In the 3D scene the 3D board and the quick marks walk the kill list whatever the record names, the
    // overlays only after a skill that they show, and a stored mode without a view of its own never.
    const int stored = game().preferences.get_int("Animation");
    return stored == 0 || stored == 2 || (stored == 1 && cast && cast->known());
}

Routine Tavrinel_BattleStepController::play_move(Walk walk, bool castles) {
    // Only a king that lands on the third or the seventh column brings a rook along.
    if (castles && (walk.to.x == 3 || walk.to.x == 7)) {
        const rules::Move rook = rules::castling_rook(rules::side_of(walk.piece), walk.to);
        const Walk rook_walk{rook.piece, board().square_of(rook.piece), rook.to};
        co_await view_->castle(walk, rook_walk);
        board().place(rook.piece, rook.to);
    } else {
        co_await view_->walk(walk);
    }
    board().place(walk.piece, walk.to);
    // A skill strikes from the new square, with the auras of the board between the two moves.
    reckon_auras(rules::side_of(walk.piece), true);
}

void Tavrinel_BattleStepController::reckon_auras(Side mover, bool between) const {
    // Only the player's own move offline: an answer and every online move keep the lists as they stand,
    // the reply's own included.
    if (mover == Side::Player && !battle_load().online()) {
        board().recompute_auras(between ? &reply_->battledata.chess_field_save : nullptr);
    }
}

Routine Tavrinel_BattleStepController::play_attack(Walk attack, bool captured, int taken) {
    // Passives rest while the attacker's side gives check, and once a king has fallen.
    const protocol::BattleInfo& info = reply_->battledata.battle_info;
    const Side side = rules::side_of(attack.piece);
    const bool gives_check = side == Side::Player ? info.battle_chess_to_enemy : info.battle_chess_to_player;
    const bool ends_battle = captured && attack.defender == rules::king_of(rules::other(side));
    co_await view_->walk(attack);
    // The blow meets the auras of the board between the two moves, on which a capturer stands on its new
    // square already and its victim is gone, while on the board here the attacker has not yet taken it.
    reckon_auras(side, true);
    // A blow that leaves the defender alive, in an entry that names a piece as taken all the same: that piece
    // fights with the effects that the reply gives it, whatever the auras just worked out.
    if (!captured && rules::is_piece_id(taken)) {
        board().edit(taken).CARD_EFFECTS = reply_->battledata.piece(taken).CARD_EFFECTS;
    }
    const rules::HitSteps steps =
        rules::hit_steps(board().fighter(attack.piece), board().fighter(attack.defender),
                         {.passives = !gives_check && !ends_battle});
    // Each step reaches the model once: as a view tells it, or else here.
    std::vector<bool> struck(steps.size());
    const auto strike = [&](size_t i) {
        if (i < steps.size() && !struck[i]) {
            struck[i] = true;
            board().apply(steps[i], attack.piece, attack.defender);
        }
    };
    const auto apply_steps = [&](bool damage) {
        for (size_t i = 0; i < steps.size(); ++i) {
            if ((steps[i].type == rules::HitStep::Type::Damage) == damage) {
                strike(i);
            }
        }
    };

    co_await view_->foretell_attack(attack, steps, strike);
    apply_steps(true);
    // The 3D scene counts the passives with the blow; the flat scene's panels count each as they tell it.
    const bool passives_with_blow = views_.size() > 1;
    if (passives_with_blow) {
        apply_steps(false);
    }
    co_await view_->show_damage(attack, steps);
    if (captured) {
        co_await bury(std::vector(1, attack.defender), "Normal");
        board().place(attack.piece, attack.to);
    }
    if (!passives_with_blow) {
        apply_steps(false);
    }
    co_await view_->end_attack(attack, captured, steps);
    // As the board reckons it: a Recoil may take the attacker's last life.
    if (board().piece(attack.piece).CARD_HEALTH <= 0) {
        co_await bury(std::vector(1, attack.piece), "Normal");
    }
}

bool Tavrinel_BattleStepController::has_fallen(PieceId id) const {
    return board().piece(id).CARD_HEALTH <= 0 && reply_->battledata.piece(id).CARD_HEALTH <= 0;
}

ENGINE_COMPONENT(Tavrinel_BattleStepController);

} // namespace client
