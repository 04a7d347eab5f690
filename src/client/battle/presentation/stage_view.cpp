/*
 * Stages a turn on the 3D board by moving figures, cards and the camera in timed coroutines. The
 * routines that begin a scene call enter_stage, which raises the frame cap, sets the focus and
 * switches the camera on if it was off; back_to_flat_board undoes this and hands over to the flat
 * view. An attack is spread over walk, show_damage and end_attack, each starting from where the
 * last one left the attacker's figure. The burial handles and the list of pieces sent off let
 * cards, checks and settling pass over figures that are already on their way to a graveyard.
 */
#include "client/battle/presentation/stage_view.h"

#include <glm/common.hpp>

#include "engine/animation/clips.h"
#include "engine/space/camera.h"
#include "rules/names.h"

namespace client {

namespace {

constexpr float popup_height = 260;
/// A value popup with the way that it rises.
constexpr Vec2 popup_size{282, 150};

/// The tip of an attacker's lunge: half a square before its target, on each axis on which they differ.
Vec3 stop_point(const Walk& attack) {
    const Vec3 target = stage_position(attack.to);
    // The sign works on each axis separately: a target lying (1000, 0, -1500) from the start gives
    // (1, 0, -1), so the tip is at target + (-250, 0, 250). That is 250 from the target on a
    // straight line, but about 354 on a diagonal.
    return target - glm::sign(target - stage_position(attack.from)) * 250.f;
}

/// Where it takes its run-up, with the two plinths just clear of each other.
Vec3 guard_point(const Walk& attack) {
    const Vec3 target = stage_position(attack.to);
    // Normalizing makes the distance 430 in every direction, so the lunge from here to the tip
    // covers 180 on a straight line and about 76 on a diagonal. The two squares must differ, as a
    // zero offset has no direction.
    return target + glm::normalize(stop_point(attack) - target) * 430.f;
}

} // namespace

void Tavrinel_Move_Normal::enter_stage(Side side, std::vector<PieceId> focus) {
    world().time.frame_cap = 45;
    stage().refresh();
    stage().focus_on(std::move(focus));
    // A camera that is already on keeps its pose, so a second scene in a row, such as the next
    // checker in announce_check, flies on from the present view.
    if (!camera().is_on()) {
        camera().set_Camera(Tavrinel_CameraHandler::top_view(side));
    }
}

void Tavrinel_Move_Normal::back_to_flat_board() {
    world().time.frame_cap = 30;
    hide_cards();
    camera().set_View2D();
    flat().settle();
}

// Takes the place as an argument, so that callers can also frame a spot that the piece has yet to
// reach.
Pillar Tavrinel_Move_Normal::room_for(PieceId id, Vec3 place) const {
    return {place, figure(id).height_with_card() + popup_height};
}

CameraPose Tavrinel_Move_Normal::view_of(const std::vector<PieceId>& ids) const {
    std::vector<Pillar> subjects;
    for (const PieceId id : ids) {
        subjects.push_back(room_for(id, place_of(id)));
    }
    return camera().view_of(subjects);
}

void Tavrinel_Move_Normal::show_idle_card(PieceId id) const {
    figure(id).show_card(bundles().LoadRuntimeAnimatorController(card_of(id)));
}

void Tavrinel_Move_Normal::show_mover(PieceId id, const Controller& motion, Vec3 towards) const {
    figure(id).show_card(motion, towards);
    const bool left = rules::side_of(id) == Side::Player;
    cartoonbox["LEFT"].set_active(left);
    cartoonbox["RIGHT"].set_active(!left);
    const Object half = cartoonbox[left ? "LEFT" : "RIGHT"];
    half["Name"].set_text(board().piece(id).CARD_NAME);
    // A card that the cards table lacks, or numbers otherwise ("007" for 7), leaves the box without words.
    const tables::GameStart_Carddata_Info* card = cards().Dic_cards().find(card_of(id));
    half["Info"].set_text(card ? tr(card->desc) : std::string());
    cartoonbox.show();
    half["Player"].get<Animator>().play(motion);
}

void Tavrinel_Move_Normal::hide_cards() const {
    for (const PieceId id : all_pieces()) {
        // A figure whose burial is still running keeps its card until it has arrived.
        if (burials_[id].done()) {
            figure(id).hide_card();
        }
    }
    cartoonbox.hide();
}

Routine Tavrinel_Move_Normal::walk_leg(PieceId id, Vec3 target, float seconds, float hop) {
    const Object walker = figure(id).object();
    const Vec3 start = walker.position();
    co_await tween(seconds, [&](float progress) {
        // The eased t drives both the path and the hop, so the peak lies at the middle of the way.
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5: a hop of 620 lifts by 465 at t = 0.25 and
        // by 620 halfway.
        const float t = eased(Ease::smooth, progress);
        walker.set_position(glm::mix(start, target, t));
        // The shadow stays on the ground.
        figure(id).lift(hop * 4 * t * (1 - t));
    });
}

Routine Tavrinel_Move_Normal::stride(PieceId id, Vec3 target) {
    // The distance counts from where the figure stands now. A knight that has captured is only 430
    // from its target when end_attack calls this, so it walks the rest instead of leaping.
    const bool leaps = board().piece(id).CARD_TYPE == "Knight" && glm::distance(place_of(id), target) > 500;
    co_await walk_leg(id, target, leg_seconds, leaps ? 620 : 40);
    stage().spawn("prefab_landing", target);
}

Routine Tavrinel_Move_Normal::walk(Walk walk) {
    const PieceId id = walk.piece;
    const Vec3 from = stage_position(walk.from), to = stage_position(walk.to);
    enter_stage(rules::side_of(id), walk.defender ? std::vector{id, walk.defender} : std::vector{id});
    show_mover(id, bundles().LoadRuntimeAnimatorController_Walk(card_of(id)), to);
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(id), "voice"));
    // Frames both ends of the walk before the first step, so that the figure stays in view without
    // the camera following it.
    const CameraPose whole_way = camera().view_of({room_for(id, from), room_for(id, to)});
    co_await camera().fly_to(whole_way, 1.7f);

    if (!walk.defender) {
        co_await stride(id, to);
        co_await wait_seconds(0.25f);
        co_return;
    }
    const CameraPose duel = camera().view_of({room_for(id, guard_point(walk)), room_for(walk.defender, to)});
    // Not awaited, so that the stride can begin at once. The flight gets 1.8 seconds against the
    // stride's 1.5, and so ends during the lunge, which lasts from about 1.73 to 1.85.
    camera().fly_to(duel, leg_seconds + 0.3f);
    co_await stride(id, guard_point(walk));
    show_mover(id, bundles().LoadRuntimeAnimatorController_Att(card_of(id)), to);
    co_await wait_seconds(0.23f);
    // The routine ends with the attacker at the tip of its lunge; show_damage takes it back from
    // there to the guard point.
    co_await walk_leg(id, stop_point(walk), 0.12f, 60);
}

// Has to run before castle, which sets the flag that is cleared here. A list left from an earlier
// entry would make is_sent_off true for a piece that has not set off in this one.
Routine Tavrinel_Move_Normal::begin_entry(Walk) {
    castled_ = false;
    sent_off_.clear();
    co_return;
}

Routine Tavrinel_Move_Normal::castle(Walk king, Walk rook) {
    castled_ = true;
    const Side side = rules::side_of(king.piece);
    const Vec3 king_to = stage_position(king.to), rook_to = stage_position(rook.to);
    // One rank behind the square where the king lands. The rook goes by way of this point, and so
    // passes round the king instead of through it.
    const Vec3 behind_king = stage_position({king.to.y - rules::forward(side), king.to.x});
    enter_stage(side, {king.piece, rook.piece});
    figure(king.piece).show_card(bundles().LoadRuntimeAnimatorController_Walk(card_of(king.piece)), king_to);
    play_sound(bundles().LoadPlayerSoundFromBundle(card_of(king.piece), "voice"));
    const CameraPose view =
        camera().view_of({room_for(king.piece, place_of(king.piece)),
                          room_for(rook.piece, place_of(rook.piece)), Pillar{behind_king}});
    co_await camera().fly_to(view, 1);
    co_await stride(king.piece, king_to);
    co_await wait_seconds(0.25f);

    // Takes away the king's card before the rook shows its own.
    hide_cards();
    figure(rook.piece).show_card(bundles().LoadRuntimeAnimatorController_Walk(card_of(rook.piece)), rook_to);
    // A plain leg without hop or landing effect, as this is only the turning point; the stride
    // after it ends with the landing.
    co_await walk_leg(rook.piece, behind_king, leg_seconds);
    co_await stride(rook.piece, rook_to);
    co_await wait_seconds(0.5f);
}

Routine Tavrinel_Move_Normal::TextPopups(PieceId id, std::vector<Popup> popups, PopupClock clock) {
    for (const Popup& popup : popups) {
        co_await wait_seconds(clock.before);
        // Read anew for each popup, so that a later one appears above the figure's present place.
        const Vec3 above = place_of(id) + Vec3(0, figure(id).height_with_card(), 0);
        // As wide as a square, but legible from afar.
        const float scale = std::max(1.7f, camera().pose().distance / 2800);
        // Beside or above those that are still rising, when a crowd is hit at once.
        std::vector<ScreenBox> taken;
        for (const Object& shown : stage().StageEffects.children()) {
            if (shown.name() == "value_popup") {
                taken.push_back(
                    screen_box(camera().pose(), shown.position(), popup_size * shown.world_scale().x));
            }
        }
        const Object made = create_popup(popup, stage().StageEffects,
                                         clear_place(camera().pose(), above, popup_size * scale, taken),
                                         PopupEnd::by_itself, clock.shown);
        made.set_scale(Vec3(scale));
        made.set_layer(3);
        made.add<Billboard>();
        co_await wait_seconds(clock.shown);
    }
}

Routine Tavrinel_Move_Normal::show_damage(Walk attack, rules::HitSteps steps) {
    play_battle_sound("punch");
    co_await wait_seconds(0.4f);
    const Object hit = stage().spawn("HIT_PREFAB", place_of(attack.defender));
    figure(attack.defender).react("shake");
    // Runs beside the hit effect. Its 0.3 seconds slightly outlast the wait after a felling blow,
    // so the last of the retreat may overlap what follows.
    run(walk_leg(attack.piece, guard_point(attack), 0.3f));
    // A blow that fells shows its effect briefly, one that is survived for a second.
    const bool fells = board().piece(attack.defender).CARD_HEALTH <= 0;
    co_await wait_seconds(fells ? 0.25f : 1);
    if (hit) {
        hit.destroy();
    }
    figure(attack.piece).hide_card();
    // The card comes back before the popups, which are placed at the figure's height with its
    // card.
    show_idle_card(attack.defender);
    // The blow and the attacker's auras; the defender's Shield tells nothing here.
    std::vector<Popup> popups = damage_popups(steps, "Attack");
    std::erase_if(popups,
                  [](const Popup& popup) { return popup.icon == "Shield" || popup.icon == "Bodyguard"; });
    co_await TextPopups(attack.defender, popups);
    figure(attack.defender).hide_card();
}

Routine Tavrinel_Move_Normal::end_attack(Walk attack, bool captured, rules::HitSteps steps) {
    const PieceId id = attack.piece;
    const Vec3 end = stage_position(captured ? attack.to : attack.from);
    // Only the focus changes here; the frame cap and the camera are still those that walk set up.
    stage().focus_on({id});
    show_mover(id, bundles().LoadRuntimeAnimatorController_Walk(card_of(id)), end);
    // It follows the attacker without turning.
    const std::array arrival{room_for(id, end)};
    camera().fly_to(fit_view(arrival, camera().pose().yaw, camera().pose().pitch), leg_seconds);
    co_await stride(id, end);
    show_idle_card(id);
    co_await wait_seconds(0.5f);
    co_await TextPopups(id, passive_popups(steps));
}

Routine Tavrinel_Move_Normal::end_move(Walk walk, std::optional<SkillCast> cast) {
    back_to_flat_board();
    co_await flat().show_marks(walk, cast, cast ? 1.25f : 1);
}

Routine Tavrinel_Move_Normal::announce_check(Check check) {
    const PieceId king = check.king;
    // Whether the king survives the check was told before it struck.
    const bool falls = check.king_falls;
    for (const PieceId id : check.checkers) {
        const std::vector pair{king, id};
        const Vec3 from = place_of(id), to = place_of(king);
        enter_stage(rules::side_of(king), pair);
        figure(id).show_card(bundles().LoadRuntimeAnimatorController(card_of(id)), to);
        stage().spawn("prefab_check", to);
        const CameraPose view = view_of(pair);
        co_await camera().fly_to(view, 0.8f);
        // Markers start 330 from the checker, stand 240 apart and stop short of the last 330
        // before the king. Over a distance of 1500 they lie at 330, 570, 810 and 1050; on
        // neighbouring squares 500 apart there are none.
        for (float way = 330; way < glm::distance(from, to) - 330; way += 240) {
            stage().spawn("prefab_threat", move_towards(from, to, way)).look_at(to);
        }
        co_await wait_seconds(1);
        // With two checkers the king is sent off after the first, and this test keeps the second
        // from doing it again.
        if (falls && !is_sent_off(king)) {
            // The whole board, from the side that gave check.
            camera().set_Camera(Tavrinel_CameraHandler::top_view(rules::other(rules::side_of(king))));
            send_off(king, "Checkmate");
            co_await wait_seconds(1.25f);
        }
    }
    for (const PieceId id : check.checkers) {
        figure(id).hide_card();
    }
    co_await next_frame();
    back_to_flat_board();
    co_await flat().announce_check(check);
}

void Tavrinel_Move_Normal::unframe_check(size_t striker, bool with_king) {
    flat().unframe_check(striker, with_king);
}

Routine Tavrinel_Move_Normal::end_check(Check check) {
    return flat().end_check(std::move(check));
}

Routine Tavrinel_Move_Normal::show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) {
    std::vector<PieceId> ids;
    std::ranges::transform(changes, std::back_inserter(ids), &protocol::STATS_CHANGE::id);
    enter_stage(mover, ids);
    // Cuts straight to the pieces, replacing the top view that enter_stage may have just set.
    camera().set_Camera(view_of(ids));
    // A first pass shows every card and starts every burial, so that all of them are under way
    // before the second pass begins to wait.
    for (const protocol::STATS_CHANGE& change : changes) {
        show_idle_card(change.id);
        if (change.kill) {
            send_off(change.id, change.typ);
        }
    }
    // Only poison tells its toll, and then each Statusheal that eased it; the ticks run on by themselves.
    for (const protocol::STATS_CHANGE& change : changes) {
        if (change.typ == "Poison") {
            std::vector popups{loss_popup(change.value, "Poison")};
            std::ranges::copy(antidote_popups(board().piece(change.id)), std::back_inserter(popups));
            run(TextPopups(change.id, popups));
        }
        // Each kill holds back the changes after it by a quarter of a second, so three kills add
        // 0.75 seconds before the final wait.
        if (change.kill) {
            co_await wait_seconds(0.25f);
        }
    }
    co_await wait_seconds(1.5f);
    for (const PieceId id : ids) {
        // Hides the card of every piece listed, even one whose burial still runs, which hide_cards
        // would pass over.
        figure(id).hide_card();
    }
    back_to_flat_board();
}

void Tavrinel_Move_Normal::settle() {
    back_to_flat_board();
    stage().refresh();
    for (const PieceId id : all_pieces()) {
        const Square square = board().square_of(id);
        // A figure still on its way to the graveyard is left to finish; putting it in place here
        // would interfere with its walk. The others go to their square, or to their grave if they
        // have none on the board.
        if (burials_[id].done()) {
            figure(id).object().set_position(square.on_board() ? stage_position(square)
                                                               : stage().grave_of(id));
        }
    }
}

ENGINE_COMPONENT(Tavrinel_Move_Normal, cartoonbox);

} // namespace client
