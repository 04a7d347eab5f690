/*
 * Plays the steps of a turn as coroutines that move the board's panels and lay marks, popups and
 * frames over them. A skill is started by launch_skill, which settles whether overlays are used
 * and which script is played; show_skill_values relies on that state and must come after it. An
 * attack is likewise split, with walk stopping short of the defender and end_attack finishing the
 * way. The frames made by announce_check are kept for unframe_check and end_check. At the end
 * settle drops what is left and puts the panels back as the model has them.
 */
#include "client/battle/presentation/flat_view.h"

#include <numbers>
#include <variant>

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/effect_catalogue.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using enum rules::SkillType;

/// Canvas units a second.
constexpr float walking_speed = 950;
constexpr float highest_popup = 560;
constexpr float stat_change_seconds = 0.7f;

using namespace popup_colors;

/// Those that mark every square they hit; the others mark their target.
bool marks_each_hit(rules::SkillType type) {
    return rules::facts_of(type).hits_beyond_target();
}

} // namespace

// Handles whose object has already gone test false and are skipped. The list ends up empty, so a
// second call does nothing.
void destroy_all(std::vector<Object>& objects) {
    for (const Object& object : objects) {
        if (object) {
            object.destroy();
        }
    }
    objects.clear();
}

// The popups follow the order of the hits. A piece with two entries of the same effect gets two
// popups, and one without any gets none.
std::vector<std::pair<PieceId, Popup>> effect_popups(const Battle_FieldPlayers& board, const SkillCast& cast,
                                                     const std::string& effect) {
    std::vector<std::pair<PieceId, Popup>> popups;
    for (const SkillCast::Hit& hit : cast.hits) {
        for (const protocol::CARDEFFECTS& each : board.piece(hit.piece).CARD_EFFECTS) {
            if (each.effect_typ == effect) {
                popups.emplace_back(hit.piece, Popup{each.value, effect, effect, green, '-'});
            }
        }
    }
    return popups;
}

bool FlatView::quick() const {
    return animation_mode() == 2;
}

// The time follows from the distance at a constant speed: 475 units take 0.5 seconds. A hidden
// object gets 0 seconds, so nobody waits for a movement that can't be seen. The lambda refers to
// this coroutine's own variables, which live on because the tween is awaited here.
Routine FlatView::slide(Object object, Vec3 target) {
    const Vec3 start = object.position();
    const float seconds = object.shown() ? glm::distance(start, target) / walking_speed : 0;
    co_await tween(seconds, [&](float t) { object.set_position(start + (target - start) * t); });
}

// Only the height is limited: a y of 700 becomes 560, while 300 stays.
Object FlatView::pop(const Popup& popup, Vec3 over, PopupEnd end) const {
    // From the top row it would rise out of the picture.
    over.y = std::min(over.y, highest_popup);
    return create_popup(popup, pnl_AnimationField, over, end);
}

void FlatView::play_king_sound(PieceId king, const char* clip) const {
    world().mixer.play(bundles().LoadPlayerSoundFromBundle(board().piece(king).card_id, clip), music_volume(),
                       false);
}

// With a defender the panel stops 70 units before the square, so that both stay visible for the
// blow; a way of 174 units ends after 104. The panel comes to the front first, or it could pass
// beneath others.
Routine FlatView::walk(Walk walk) {
    const Vec3 from = flat().position_of(walk.from), to = flat().position_of(walk.to);
    flat().panel(walk.piece).bring_to_front();
    co_await slide(flat().panel(walk.piece), walk.defender ? move_towards(to, from, 70) : to);
}

Routine FlatView::castle(Walk king, Walk rook) {
    // Each walk is awaited, so the rook sets off only when the king has arrived.
    co_await walk(king);
    co_await walk(rook);
}

// Starts from wherever walk left the panel: onto the defender's square after a capture, otherwise
// back to where the attack began.
Routine FlatView::end_attack(Walk attack, bool captured, rules::HitSteps) {
    co_await slide(flat().panel(attack.piece), flat().position_of(captured ? attack.to : attack.from));
}

Routine FlatView::launch_skill(SkillCast cast) {
    // Decided once for each cast and kept, so that show_skill_values goes the same way even if the
    // mode changes in between.
    overlays_ = !quick();
    next_beat_ = 0;
    script_ = flat_script(scene(), cast.type, rules::side_of(cast.caster), cast.from.x == 3);
    // The beats are emptied because show_skill_values still plays the script later. Without
    // overlays an unknown skill goes on, as marks need no more than its name.
    if (!cast.known() && overlays_) {
        // Nothing to show of it.
        script_.beats = {};
        co_return;
    }
    if (!overlays_) {
        // Only marks, with one short sound.
        const bool each_hit = cast.known() && marks_each_hit(cast.type);
        // Whether the skill is known was tested first, so the facts are never asked for the type
        // of an unknown one.
        if (each_hit) {
            for (const SkillCast::Hit& hit : cast.hits) {
                flat().mark_with_skill(hit.square, name_of(cast));
                flat().mark_square(hit.square);
            }
        } else {
            flat().mark_with_skill(cast.target, name_of(cast));
        }
        flat().mark_square(cast.from);
        // This comes after the mark on the starting square. A skill cast on its own square
        // therefore ends up with the skill mark alone.
        if (!each_hit) {
            flat().unmark_square(cast.target);
        }
        play_battle_sound("punch");
        co_await wait_seconds(0.75f);
        flat().clear_marks();
        co_return;
    }
    if (look_of(cast.type).needs_hits && cast.hits.empty()) {
        // Nothing to throw at.
        script_.beats = {};
        co_return;
    }
    launch(cast);
    // The position in the script is kept in next_beat_, from which show_skill_values plays on.
    co_await play_beats(cast);
}

Routine FlatView::show_skill_values(SkillCast cast) {
    if (overlays_) {
        co_await play_beats(cast);
    }
}

// Without a skill both ends of the move are marked. With one, its hits or its target are marked
// instead of the starting square, and the square moved to is marked in either case.
Routine FlatView::show_marks(Walk walk, std::optional<SkillCast> cast, float seconds) {
    if (!cast) {
        flat().mark_square(walk.from);
    } else if (cast->known() && marks_each_hit(cast->type)) {
        for (const SkillCast::Hit& hit : cast->hits) {
            flat().mark_with_skill(hit.square, name_of(*cast));
            flat().mark_square(hit.square);
        }
    } else {
        flat().mark_with_skill(cast->target, name_of(*cast));
        flat().mark_square(cast->target);
    }
    flat().mark_square(walk.to);
    co_await wait_seconds(seconds);
    flat().clear_marks();
}

// Needs at least one checking piece, since the first one supplies the attacker's picture. The
// banner stands alone for two seconds before the frames appear.
Routine FlatView::announce_check(Check check) {
    const bool on_own_king = rules::side_of(check.king) == Side::Player;
    pnl_Chess["img_attacker"].set_picture(
        bundles().LoadPlayerTexture2D(board().piece(check.checkers.front()).card_id));
    pnl_Chess["img_king"].set_picture(bundles().LoadPlayerTexture2D(board().piece(check.king).card_id));
    const Color color = Color::rgb(on_own_king ? 0xFF5D6C : 0x2FD4C4);
    pnl_Chess["Band"].set_color(color);
    play_king_sound(check.king, "hit");
    pnl_Chess.show();
    co_await wait_seconds(2);
    pnl_Chess.hide();

    // The frames of a check on the own king are round, so that they read apart from the others without
    // their colour.
    check_frames_.clear();
    // Puts the king first so that one loop frames everyone, and must wait until the first checker
    // has been read above. With checkers A and B the loop runs king, A, B, and check_frames_ holds
    // A at 0 and B at 1, the indices unframe_check takes.
    check.checkers.insert(check.checkers.begin(), check.king);
    for (const PieceId id : check.checkers) {
        const Object frame = check_frame.instantiate(ChessThunder, flat().panel(id).position());
        frame.set_color(color);
        frame["Ring"].set_active(on_own_king);
        frame["Ring"].set_color(color);
        if (id != check.king) {
            check_frames_.push_back(frame);
        } else {
            king_frame_ = frame;
        }
    }
    co_await wait_seconds(1);
    // The round's check blasts the king that is not framed: the checking side's own.
    const PieceId blasted = check.round ? rules::king_of(rules::other(rules::side_of(check.king))) : check.king;
    // The extra second is spent only if there is an effect to watch.
    if (create_hit_effekt_on_Gameobj(flat().panel(blasted), Effects)) {
        co_await wait_seconds(1);
    }
}

// A striker beyond the list and a king that isn't asked for both become null and are skipped. The
// handle is emptied but not erased, so the other strikers keep their indices: with 1 gone, 2 is
// still 2.
void FlatView::unframe_check(size_t striker, bool with_king) {
    // A frame that has gone already is passed over.
    for (Object* frame : {striker < check_frames_.size() ? &check_frames_[striker] : nullptr,
                          with_king ? &king_frame_ : nullptr}) {
        if (frame && *frame) {
            frame->destroy();
            *frame = {};
        }
    }
}

Routine FlatView::end_check(Check) {
    check_frames_.clear();
    king_frame_ = {};
    // Clearing the handles only forgets the frames; this destroys them, as they were created under
    // this object.
    ChessThunder.destroy_children();
    co_return;
}

// All popups rise together and share one wait, so three changes take 0.7 seconds, not 2.1.
Routine FlatView::show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side) {
    if (animation_mode() != 1) {
        co_return;
    }
    for (const protocol::STATS_CHANGE& change : changes) {
        pop({change.value, change.typ, change.typ, red, '-'}, flat().panel(change.id).position());
    }
    co_await wait_seconds(stat_change_seconds);
}

// The fallen go one after another, each hidden once it has arrived. The smaller scale stays on the
// panel until the board arranges it again.
Routine FlatView::bury(std::vector<PieceId> fallen, std::string) {
    for (const PieceId id : fallen) {
        const Object panel = flat().panel(id);
        panel.set_scale(Vec3(0.7f));
        co_await slide(panel,
                       (rules::side_of(id) == Side::Player ? graveyard_Player : graveyard_Enemy).position());
        panel.hide();
    }
}

bool FlatView::zeroes_skill_kills(const SkillCast& cast) const {
    // The look is asked for last, so that an unknown skill never gets that far.
    return quick() || !cast.known() || look_of(cast.type).kill_to_zero;
}

// Can follow a step that was broken off: the emptied script leaves show_skill_values nothing to
// play. Placing the panels also restores their scale and ends any withholding.
void FlatView::settle() {
    drop_missiles();
    impacts_.clear();
    destroy_all(popups_);
    script_.beats = {};
    pnl_Chess.hide();
    check_frames_.clear();
    king_frame_ = {};
    ChessThunder.destroy_children();
    flat().clear_marks();
    flat().place_panels();
}

ENGINE_COMPONENT(FlatView, pnl_AnimationField, Effects, graveyard_Player, graveyard_Enemy, pnl_Chess,
                 ChessThunder, check_frame);

} // namespace client
