#include "client/battle/presentation/flat_view.h"

#include <numbers>

#include "client/battle/playback/step_controller.h"

namespace client {

namespace {

/// Canvas units a second.
constexpr float walking_speed = 950;
constexpr float popup_seconds = 0.7f;
constexpr float highest_popup = 560;

} // namespace

bool FlatView::quick() const {
    return animation_mode() == 2;
}

SkillLook FlatView::flat_look(rules::SkillType type) const {
    SkillLook look = look_of(type);
    look.impact_seconds = std::min(look.impact_seconds, popup_seconds);
    return look;
}

Routine FlatView::slide(Object object, Vec3 target) {
    const Vec3 start = object.position();
    const float seconds = object.shown() ? glm::distance(start, target) / walking_speed : 0;
    co_await tween(seconds, [&](float t) { object.set_position(start + (target - start) * t); });
}

void FlatView::pop(const Popup& popup, PieceId on) const {
    Vec3 place = flat().panel(on).position();
    // From the top row it would rise out of the picture.
    place.y = std::min(place.y, highest_popup);
    create_popup(popup, pnl_AnimationField, place);
}

Routine FlatView::walk(Walk walk) {
    const Vec3 from = flat().position_of(walk.from), to = flat().position_of(walk.to);
    flat().panel(walk.piece).bring_to_front();
    co_await slide(flat().panel(walk.piece), walk.defender ? move_towards(to, from, 70) : to);
}

Routine FlatView::castle(Walk king, Walk rook) {
    co_await walk(king);
    co_await walk(rook);
}

Routine FlatView::show_damage(Walk attack, rules::HitSteps steps) {
    play_battle_sound("punch");
    create_effect("hit", Effects, flat().position_of(attack.to));
    pop(loss_popup(rules::damage_of(steps), "Attack"), attack.defender);
    co_await wait_seconds(0.2f);
}

Routine FlatView::end_attack(Walk attack, bool captured, rules::HitSteps steps) {
    co_await slide(flat().panel(attack.piece), flat().position_of(captured ? attack.to : attack.from));
    const std::vector<Popup> popups = passive_popups(steps);
    for (size_t i = 0; i < popups.size() && !quick(); ++i) {
        pop(popups[i], attack.piece);
        co_await wait_seconds(popup_seconds);
    }
}

std::vector<FlatView::Flight> FlatView::flights_of(const SkillCast& cast) const {
    std::vector<Flight> flights;
    for (const Square target : missile_targets(cast)) {
        flights.push_back({cast.from, target});
    }
    return flights;
}

Routine FlatView::fly(rules::SkillType type, Flight flight) {
    const SkillLook look = flat_look(type);
    const Vec3 from = flat().position_of(flight.from), to = flat().position_of(flight.to);
    const Object missile = create_missile(look, Effects, from);
    // The icons point left.
    missile["Icon"].set_local_rotation(
        from_euler({0, 0, std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi}));
    co_await slide(missile, to);
    end_missile(missile);
}

Routine FlatView::launch_skill(SkillCast cast) {
    overlays_ = !quick();
    if (!overlays_) {
        play_battle_sound("punch");
        const Walk standing{cast.caster, cast.from, cast.from};
        co_await show_marks(standing, cast, 0.75f);
        co_return;
    }
    const SkillLook look = flat_look(cast.type);
    play_battle_sound(look.shot_sound);
    std::vector<Running> flights;
    for (const Flight flight : flights_of(cast)) {
        flights.push_back(run(fly(cast.type, flight)));
    }
    co_await wait_until([&] { return std::ranges::all_of(flights, &Running::done); });
    play_battle_sound(look.hit_sound);
    for (const SkillCast::Hit& hit : cast.hits) {
        create_effect(name_of(cast), Effects, flat().position_of(hit.square));
    }
    co_await wait_seconds(look.impact_seconds);
}

Routine FlatView::show_skill_values(SkillCast cast) {
    // All pieces show their first popup together, then their second.
    for (size_t round = 0; overlays_; ++round) {
        bool shown = false;
        for (const SkillCast::Hit& hit : cast.hits) {
            if (const std::vector<Popup> popups = skill_popups(cast, hit); round < popups.size()) {
                pop(popups[round], hit.piece);
                shown = true;
            }
        }
        if (!shown) {
            break;
        }
        co_await wait_seconds(round == 0 ? 1 : popup_seconds);
    }
}

Routine FlatView::end_move(Walk, std::optional<SkillCast>) {
    co_await wait_seconds(quick() ? 0 : popup_seconds);
}

Routine FlatView::show_marks(Walk walk, std::optional<SkillCast> cast, float seconds) {
    flat().mark_square(walk.to);
    if (cast) {
        for (const SkillCast::Hit& hit : cast->hits) {
            flat().mark_with_skill(hit.square, name_of(*cast));
        }
    } else {
        flat().mark_square(walk.from);
    }
    co_await wait_seconds(seconds);
    flat().clear_marks();
}

Routine FlatView::announce_check(Check check) {
    const int king_card = board().piece(check.king).card_id;
    pnl_Chess["img_attacker"].set_picture(
        bundles().LoadPlayerTexture2D(board().piece(check.checkers.front()).card_id));
    pnl_Chess["img_king"].set_picture(bundles().LoadPlayerTexture2D(king_card));
    const Color color = Color::rgb(rules::side_of(check.king) == Side::Player ? 0xFF5D6C : 0x2FD4C4);
    pnl_Chess["Band"].set_color(color);
    play_battle_sound("attack_allert");
    play_sound(bundles().LoadPlayerSoundFromBundle(king_card, "hit"));
    pnl_Chess.show();
    co_await wait_seconds(2);
    pnl_Chess.hide();

    check.checkers.push_back(check.king);
    for (const PieceId id : check.checkers) {
        check_frame.instantiate(ChessThunder, flat().panel(id).position()).set_color(color);
    }
    co_await wait_seconds(1);
}

Routine FlatView::strike_king(Check check, int damage) {
    play_battle_sound("punch");
    create_effect("Thunderforce", Effects, flat().panel(check.king).position());
    pop(loss_popup(damage, "Attack"), check.king);
    co_await wait_seconds(1);
    ChessThunder.destroy_children();
}

Routine FlatView::show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side) {
    if (!quick()) {
        for (const protocol::STATS_CHANGE& change : changes) {
            pop(loss_popup(change.value, change.typ), change.id);
        }
        co_await wait_seconds(popup_seconds);
    }
}

Routine FlatView::bury(std::vector<PieceId> fallen, std::string) {
    for (const PieceId id : fallen) {
        const Object panel = flat().panel(id);
        play_sound(bundles().LoadPlayerSoundFromBundle(board().piece(id).card_id, "die"));
        panel.set_scale(Vec3(0.7f));
        co_await slide(panel,
                       (rules::side_of(id) == Side::Player ? graveyard_Player : graveyard_Enemy).position());
        panel.hide();
    }
}

void FlatView::settle() {
    pnl_Chess.hide();
    ChessThunder.destroy_children();
    flat().clear_marks();
    flat().place_panels();
}

ENGINE_COMPONENT(FlatView, pnl_AnimationField, Effects, graveyard_Player, graveyard_Enemy, pnl_Chess,
                 ChessThunder, check_frame);

} // namespace client
