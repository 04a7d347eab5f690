#include "client/battle/presentation/stage_view.h"

#include <glm/common.hpp>

#include "engine/animation/clips.h"
#include "engine/space/camera.h"

namespace client {

namespace {

constexpr float leg_seconds = 1.5f;
constexpr Vec3 chest(0, 330, 0), overhead(0, 420, 0);

using Rig = Tavrinel_CameraHandler;

/// An attacker halts this far before its target, on each axis on which they differ.
Vec3 stop_point(const Walk& attack) {
    const Vec3 target = stage_position(attack.to);
    return target - glm::sign(target - stage_position(attack.from)) * 330.f;
}

} // namespace

Object Tavrinel_Move_Normal::figure(PieceId id) const {
    return ChessBoard3D[fmt::format("Player_{}", id)];
}

Vec3 Tavrinel_Move_Normal::grave_of(PieceId id) const {
    return (rules::side_of(id) == Side::Player ? ChessBoard3DGravePlayer
                                               : ChessBoard3DGraveEnemy)[std::to_string(id)]
        .position();
}

void Tavrinel_Move_Normal::on_late_frame() {
    if (!camera().is_on() || std::exchange(shown_revision_, board().revision()) == board().revision()) {
        return;
    }
    for (const PieceId id : all_pieces()) {
        const protocol::Player& piece = board().piece(id);
        const Object of_piece = figure(id);
        for (const Object& shape : of_piece["Shapes"].children()) {
            shape.set_active(shape.name() == piece.CARD_TYPE);
        }
        of_piece["Life"].set_active(piece.CARD_HEALTH > 0);
        of_piece["txt_life"].set_text(piece.CARD_HEALTH);
        of_piece["txt_life"].set_color(life_color(piece));
    }
}

void Tavrinel_Move_Normal::show_card(PieceId id, const Controller& motion) const {
    const Object card = figure(id)["3DPopup_Player"];
    card.show();
    card["Character"].get<Animator>().play(motion);
}

void Tavrinel_Move_Normal::hide_cards() const {
    for (const PieceId id : all_pieces()) {
        if (burials_[id].done()) {
            figure(id)["3DPopup_Player"].hide();
        }
    }
    cartoonbox.hide();
}

void Tavrinel_Move_Normal::show_cartoon_box(PieceId id, const Controller& motion) const {
    const bool left = rules::side_of(id) == Side::Player;
    cartoonbox["LEFT"].set_active(left);
    cartoonbox["RIGHT"].set_active(!left);
    const Object half = cartoonbox[left ? "LEFT" : "RIGHT"];
    half["Name"].set_text(board().piece(id).CARD_NAME);
    half["Info"].set_text(tr(cards().card(card_of(id)).desc));
    cartoonbox.show();
    half["Player"].get<Animator>().play(motion);
}

Routine Tavrinel_Move_Normal::walk_leg(PieceId id, Vec3 target, float hop) {
    const Object walker = figure(id);
    const Vec3 start = walker.position();
    co_await tween(leg_seconds, [&](float progress) {
        const float t = eased(Ease::smooth, progress);
        walker.set_position(start + (target - start) * t + Vec3(0, hop * 4 * t * (1 - t), 0));
    });
}

Routine Tavrinel_Move_Normal::walk(Walk walk) {
    world().time.frame_cap = 45;
    const Side side = rules::side_of(walk.piece);
    const Controller walking = bundles().LoadRuntimeAnimatorController_Walk(card_of(walk.piece));
    show_card(walk.piece, walking);
    show_cartoon_box(walk.piece, walking);
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(walk.piece), "voice"));
    const Rig::Pose view = Rig::view_of({stage_position(walk.from), stage_position(walk.to)}, side);
    co_await camera().fly_to(view, 1.7f, side);

    const float hop = board().piece(walk.piece).CARD_TYPE == "Knight" ? 700 : 40;
    co_await walk_leg(walk.piece, walk.defender ? stop_point(walk) : stage_position(walk.to), hop);
    if (walk.defender) {
        const Controller attacking = bundles().LoadRuntimeAnimatorController_Att(card_of(walk.piece));
        show_card(walk.piece, attacking);
        show_cartoon_box(walk.piece, attacking);
        const Rig::Pose close = Rig::view_of({stop_point(walk), stage_position(walk.to)}, side);
        co_await camera().fly_to(close, 0.35f, side);
    } else {
        co_await wait_seconds(0.25f);
    }
}

Routine Tavrinel_Move_Normal::castle(Walk king, Walk rook) {
    const Side side = rules::side_of(king.piece);
    show_card(king.piece, bundles().LoadRuntimeAnimatorController_Walk(card_of(king.piece)));
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(king.piece), "voice"));
    const Rig::Pose view = Rig::view_of({stage_position(king.from), stage_position(rook.from)}, side);
    co_await camera().fly_to(view, 1, side);
    co_await walk_leg(king.piece, stage_position(king.to));

    // The rook goes round behind the king.
    show_card(rook.piece, bundles().LoadRuntimeAnimatorController_Walk(card_of(rook.piece)));
    co_await walk_leg(rook.piece, stage_position(king.to) - Vec3(0, 0, 500 * rules::forward(side)));
    co_await walk_leg(rook.piece, stage_position(rook.to));
    co_await wait_seconds(0.5f);
}

Routine Tavrinel_Move_Normal::TextPopups(PieceId id, std::vector<Popup> popups) {
    for (const Popup& popup : popups) {
        co_await wait_seconds(0.25f);
        const Object made = create_popup(popup, StageEffects, figure(id).position() + overhead);
        made.set_scale(Vec3(2.2f));
        // Its parts lie too close together to be told apart by their distance.
        for (int layer = 2; const Object& part : made.children()) {
            part.set_layer(layer++);
        }
        made.add<Billboard>();
        co_await wait_seconds(0.75f);
    }
}

Routine Tavrinel_Move_Normal::show_damage(Walk attack, rules::HitSteps steps) {
    play_battle_sound("punch");
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(attack.defender), "hit"));
    create_effect("hit", StageEffects, stage_position(attack.to) + chest);
    figure(attack.defender)["Shapes"].trigger("shake");
    co_await wait_seconds(0.65f);
    figure(attack.piece)["3DPopup_Player"].hide();
    show_card(attack.defender, bundles().LoadRuntimeAnimatorController(card_of(attack.defender)));
    co_await TextPopups(attack.defender, damage_popups(steps, "Attack"));
    figure(attack.defender)["3DPopup_Player"].hide();
}

Routine Tavrinel_Move_Normal::end_attack(Walk attack, bool captured, rules::HitSteps steps) {
    const Controller walking = bundles().LoadRuntimeAnimatorController_Walk(card_of(attack.piece));
    show_card(attack.piece, walking);
    show_cartoon_box(attack.piece, walking);
    if (!captured) {
        const Side side = rules::side_of(attack.piece);
        run(camera().fly_to(Rig::view_of({stage_position(attack.from), stage_position(attack.to)}, side), 1,
                            side));
    }
    co_await walk_leg(attack.piece, stage_position(captured ? attack.to : attack.from));
    co_await wait_seconds(0.5f);
    co_await TextPopups(attack.piece, passive_popups(steps));
}

Routine Tavrinel_Move_Normal::fly(SkillCast cast, Square target) {
    const Vec3 from = stage_position(cast.from) + chest * 2.f, to = stage_position(target) + chest;
    const Object missile = create_missile(look_of(cast.type), StageEffects, from);
    missile["Facing"].add<Billboard>();
    // The icons point left.
    missile["Icon"].get<Image>().flip =
        glm::dot(camera().StageCamera.rotation() * Vec3(1, 0, 0), to - from) > 0;
    co_await tween(0.8f, [&](float t) {
        missile.set_position(from + (to - from) * t + Vec3(0, 1500 * t * (1 - t), 0));
    });
    end_missile(missile);
}

Routine Tavrinel_Move_Normal::launch_skill(SkillCast cast) {
    const SkillLook& look = look_of(cast.type);
    const Side side = rules::side_of(cast.caster);
    std::vector<Vec3> places{stage_position(cast.from)};
    for (const SkillCast::Hit& hit : cast.hits) {
        places.push_back(stage_position(hit.square));
    }
    hide_cards();
    show_card(cast.caster, bundles().LoadRuntimeAnimatorController_Att(card_of(cast.caster)));
    co_await camera().fly_to(Rig::view_of(places, side), 0.8f, side);

    play_battle_sound(look.shot_sound);
    std::vector<Running> flights;
    for (const Square target : missile_targets(cast)) {
        flights.push_back(run(fly(cast, target)));
    }
    co_await wait_until([&] { return std::ranges::all_of(flights, &Running::done); });
    hide_cards();
    play_battle_sound(look.hit_sound);
    for (const SkillCast::Hit& hit : cast.hits) {
        create_effect(name_of(cast), StageEffects, stage_position(hit.square) + chest);
        if (!hit.steps.empty()) {
            figure(hit.piece)["Shapes"].trigger("shake");
        }
    }
    co_await wait_seconds(look.impact_seconds);
}

Routine Tavrinel_Move_Normal::show_skill_values(SkillCast cast) {
    std::vector<Running> popups;
    for (const SkillCast::Hit& hit : cast.hits) {
        show_card(hit.piece, bundles().LoadRuntimeAnimatorController(card_of(hit.piece)));
        popups.push_back(run(TextPopups(hit.piece, skill_popups(cast, hit))));
    }
    co_await wait_until([&] { return std::ranges::all_of(popups, &Running::done); });
    hide_cards();
}

Routine Tavrinel_Move_Normal::end_move(Walk walk, std::optional<SkillCast> cast) {
    back_to_flat_board();
    co_await flat().show_marks(walk, cast, cast ? 1.25f : 1);
}

Routine Tavrinel_Move_Normal::announce_check(Check check) {
    const Side side = rules::side_of(check.king);
    for (const PieceId id : check.checkers) {
        show_card(id, bundles().LoadRuntimeAnimatorController_Att(card_of(id)));
        show_card(check.king, bundles().LoadRuntimeAnimatorController(card_of(check.king)));
        create_effect("check", StageEffects, figure(check.king).position() + chest);
        const Rig::Pose view = Rig::view_of({figure(check.king).position(), figure(id).position()}, side);
        co_await camera().fly_to(view, 0.8f, side);
        co_await wait_seconds(1);
    }
    back_to_flat_board();
    co_await flat().announce_check(check);
}

Routine Tavrinel_Move_Normal::strike_king(Check check, int damage) {
    return flat().strike_king(std::move(check), damage);
}

Routine Tavrinel_Move_Normal::show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) {
    camera().set_Camera(Rig::top_view(mover));
    for (const protocol::STATS_CHANGE& change : changes) {
        show_card(change.id, bundles().LoadRuntimeAnimatorController(card_of(change.id)));
        create_effect(change.typ == "Poison" ? "Poison" : "hit", StageEffects,
                      figure(change.id).position() + chest);
        run(TextPopups(change.id, {loss_popup(change.value, change.typ)}));
    }
    co_await wait_seconds(1.5f);
    back_to_flat_board();
}

Routine Tavrinel_Move_Normal::bury(std::vector<PieceId> fallen, std::string cause) {
    const bool was_flat = !camera().is_on();
    if (was_flat) {
        camera().set_Camera(
            Rig::view_of({figure(fallen.front()).position()}, rules::side_of(fallen.front())));
    }
    for (const PieceId id : fallen) {
        burials_[id] = run(MoveToGraveyard(id, cause));
    }
    co_await wait_seconds(2.5f);
    if (was_flat) {
        back_to_flat_board();
    }
}

Routine Tavrinel_Move_Normal::MoveToGraveyard(PieceId id, std::string cause) {
    const Vec3 place = figure(id).position(), lift(0, 1000, 0);
    create_effect(cause == "Checkmate" ? "Bomb" : "death", StageEffects, place + chest);
    co_await wait_seconds(0.5f);
    show_card(id, bundles().LoadRuntimeAnimatorController_Die(card_of(id)));
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(id), "die"));
    co_await wait_seconds(1.2f);
    figure(id)["3DPopup_Player"].hide();
    co_await walk_leg(id, place + lift);
    co_await walk_leg(id, grave_of(id) + lift);
    co_await walk_leg(id, grave_of(id));
}

void Tavrinel_Move_Normal::back_to_flat_board() {
    world().time.frame_cap = 30;
    hide_cards();
    camera().set_View2D();
    flat().settle();
}

void Tavrinel_Move_Normal::settle() {
    back_to_flat_board();
    for (const PieceId id : all_pieces()) {
        const Square square = board().square_of(id);
        if (burials_[id].done()) {
            figure(id).set_position(square.on_board() ? stage_position(square) : grave_of(id));
        }
    }
}

ENGINE_COMPONENT(Tavrinel_Move_Normal, ChessBoard3D, ChessBoard3DGravePlayer, ChessBoard3DGraveEnemy,
                 StageEffects, cartoonbox);

} // namespace client
