#include "client/battle2d/narrated_view.h"

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/skill_rows.h"
#include "rules/names.h"

namespace client {

Routine NarratedView::begin_entry(Walk walk) {
    mover_ = rules::side_of(walk.piece);
    // A move sets out from the square that its entry names, but for the computer's, which sets out from where
    // the board has it.
    if (mover_ == Side::Player || battle_load().online()) {
        flat().panel(walk.piece).set_position(flat().position_of(walk.from));
    }
    // Without the panels the answer to a check goes untold, and the next move told with them tells it.
    if (!panel_mode()) {
        co_return;
    }
    const bool answers_check = std::exchange(in_check(mover_), false);
    if (answers_check && walk.piece != rules::king_of(mover_)) {
        co_await show_release(walk.piece);
    }
}

Routine NarratedView::show_release(PieceId mover) {
    const std::string key = "SCHACH" + tutorial().suffix(mover_) + "_FREI";
    // Both sides' pages wait for a fallen piece of 1 to 16, whichever side this device plays.
    if (tutorial().has_lost_a_piece(Side::Player)) {
        co_await tutorial().WaitforTutorial(key);
    }
    const int king_card = board().piece(rules::king_of(mover_)).card_id;
    pnl_ChessRelease["img_king"].set_picture(bundles().LoadPlayerTexture2D(king_card));
    pnl_ChessRelease["img_attacker"].set_picture(bundles().LoadPlayerTexture2D(board().piece(mover).card_id));
    pnl_ChessRelease["Band"].set_color(Color::rgb(mover_ == Side::Player ? 0x2FD4C4 : 0xFF5D6C));
    play_king_sound(rules::king_of(mover_), "voice");
    pnl_ChessRelease.show();
    co_await wait_seconds(2.5f);
    pnl_ChessRelease.hide();
}

Routine NarratedView::foretell_attack(Walk attack, rules::HitSteps steps, std::function<void(size_t)> strike) {
    return panels().set_PlayerActionPanels(
        {.AttackPlayer = attack.piece, .DeffenderPlayer = attack.defender, .steps = steps, .strike = strike});
}

Routine NarratedView::launch_skill(SkillCast cast) {
    co_await explain_passives(cast.caster);
    co_await FlatView::launch_skill(cast);
}

Routine NarratedView::blow(SkillCast cast, size_t index, bool bounced) {
    const bool own = rules::side_of(cast.caster) == Side::Player;
    const bool one_exchange = look_of(cast.type).one_exchange;
    if (one_exchange && bounced && own && !panel_mode()) {
        co_await wait_seconds(0.2f);
        co_return;
    }
    // The attacker's panel stays between the hits of such a skill, and of any of the opposing side's.
    const bool one_action = one_exchange || !own;
    const SkillCast::Hit& hit = cast.hits[index];
    const Duel duel{cast.caster,
                    hit.piece,
                    hit.steps,
                    name_of(cast),
                    !one_action || index == 0,
                    !one_action || index + 1 == cast.hits.size(),
                    [this, cast, index](size_t) { sibling<Tavrinel_BattleStepController>().strike(cast, index); }};
    co_await panels().set_PlayerActionPanels(duel);
}

Routine NarratedView::end_move(Walk walk, std::optional<SkillCast> cast) {
    return cast ? explain_ability(cast->caster, name_of(*cast)) : explain_passives(walk.piece);
}

Routine NarratedView::end_unknown_skill(PieceId caster, std::string name) {
    // Its first-time pages still close the move, under the name as the server spells it.
    return explain_ability(caster, std::move(name));
}

Routine NarratedView::explain_passives(PieceId mover) {
    const std::vector<protocol::CARDPASSIV> passives = board().piece(mover).CARD_PASSIV;
    // Those that fire on castling are explained when they do, and others not at all.
    constexpr std::string_view explained[] = {"Bodyguard", "Jab",        "Cheer", "Recoil",
                                              "Leech",     "Intimidate", "Rage"};
    for (const protocol::CARDPASSIV& passive : passives) {
        if (std::ranges::find(explained, passive.PASSIV_TYPE) != std::end(explained)) {
            co_await explain_ability(mover, passive.PASSIV_TYPE);
        }
    }
}

Routine NarratedView::explain_ability(PieceId owner, std::string type) {
    return tutorial().WaitforTutorial(type + tutorial().suffix(rules::side_of(owner)),
                                      {type, get_skillname_from_xml_for_skill(type)});
}

Routine NarratedView::announce_check(Check check) {
    in_check(rules::side_of(check.king)) = true;
    co_await FlatView::announce_check(check);
}

Routine NarratedView::strike_king(Check check, size_t striker, rules::HitSteps steps,
                                  std::function<void(size_t)> strike) {
    return panels().set_PlayerActionPanels({.AttackPlayer = check.checkers.at(striker),
                                            .DeffenderPlayer = check.king,
                                            .steps = std::move(steps),
                                            .strike = std::move(strike)});
}

Routine NarratedView::end_check(Check check) {
    co_await FlatView::end_check(check);
    // A check on the other side's king has its first-time page once the strikes are over and the king, where
    // it falls, has gone.
    if (rules::side_of(check.king) != mover_) {
        co_await tutorial().WaitforTutorial("SCHACH" + tutorial().suffix(mover_));
    }
}

Routine NarratedView::foretell_stat_change(protocol::STATS_CHANGE change, std::function<void()> counted) {
    return panels().set_only_one_Panel(change.id, change.typ, change.value, std::move(counted));
}

Routine NarratedView::end_entry(Side mover) {
    const std::string key = "FIGUR_KILL" + tutorial().suffix(mover);
    if (tutorial().has_lost_a_piece(rules::other(mover))) {
        co_await tutorial().WaitforTutorial(key);
    }
}

void NarratedView::settle() {
    FlatView::settle();
    panels().close();
    pnl_ChessRelease.hide();
}

ENGINE_COMPONENT(NarratedView, pnl_AnimationField, Effects, graveyard_Player, graveyard_Enemy, pnl_Chess,
                 ChessThunder, check_frame, pnl_ChessRelease);

} // namespace client
