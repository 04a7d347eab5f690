// The 3D board's burials: each fallen figure's death and its walk to the graveyard.

#include "client/battle/presentation/stage_view.h"

#include <glm/common.hpp>

#include "engine/animation/clips.h"
#include "engine/space/camera.h"
#include "rules/names.h"

namespace client {

namespace {

/// A skill's own death, or a checked king's. A death of poison is the Poison skill's.
std::string death_effect(const std::string& cause) {
    if (cause == "Checkmate") {
        return "prefab_death_checkmate";
    }
    const std::optional<rules::SkillType> skill = rules::skill_named(cause);
    const std::string_view death = skill ? row_of(*skill).stage.death : std::string_view();
    return death.empty() ? "prefab_death_normal" : std::string(death);
}

} // namespace

void Tavrinel_Move_Normal::send_off(PieceId id, const std::string& cause) {
    sent_off_.push_back(id);
    burials_[id] = run(MoveToGraveyard(id, cause));
}

Routine Tavrinel_Move_Normal::bury(std::vector<PieceId> fallen, std::string cause) {
    // Those that have set off already only leave the flat board now; a king that fell in a check walks off it, as
    // the check there tells.
    if (cause == "Checkmate" && !camera().is_on()) {
        co_await flat().bury(fallen, cause);
    }
    std::erase_if(fallen, [&](PieceId id) { return is_sent_off(id); });
    if (fallen.empty()) {
        flat().settle();
        co_return;
    }
    const bool was_flat = !camera().is_on();
    if (was_flat) {
        enter_stage(rules::side_of(fallen.front()), fallen);
        camera().set_Camera(view_of(fallen));
    }
    for (const PieceId id : fallen) {
        send_off(id, cause);
    }
    co_await wait_seconds(2.5f);
    if (was_flat) {
        back_to_flat_board();
    }
}

Routine Tavrinel_Move_Normal::bury_skill_kills(std::vector<PieceId>, std::string) {
    flat().settle();
    co_return;
}

Routine Tavrinel_Move_Normal::MoveToGraveyard(PieceId id, std::string cause) {
    const Vec3 place = place_of(id), grave = stage().grave_of(id), lift(0, 1000, 0);
    const Object effect = stage().spawn(death_effect(cause), place);
    figure(id).react("droop");
    co_await wait_seconds(1.25f);
    if (effect) {
        effect.destroy();
    }
    figure(id).show_card(bundles().LoadRuntimeAnimatorController_Die(card_of(id)));
    co_await wait_seconds(1);
    figure(id).hide_card();
    figure(id).Shadow.hide();
    co_await walk_leg(id, place + lift, leg_seconds);
    co_await walk_leg(id, grave + lift, leg_seconds);
    co_await walk_leg(id, grave, leg_seconds);
    figure(id).Shadow.show();
}

} // namespace client
