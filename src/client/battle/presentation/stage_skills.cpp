// The one sequence that plays all fifteen skills on the 3D board.

#include <glm/common.hpp>

#include "client/battle/presentation/stage_view.h"
#include "engine/space/projectile.h"

namespace client {

namespace {

using enum rules::SkillType;

/// A skill's templates. Its sounds and its pause before the popups are in its `SkillLook`.
struct StageSkill {
    rules::SkillType type;
    std::string_view missile;
    /// How high the missile's arc is, and how long it takes.
    float arc, seconds;
    std::string_view on_each_hit;
    /// The motion of the figures that are hit.
    std::string_view reaction;
    std::string_view on_target = {};
    /// A second effect on each hit, after the pause.
    std::string_view afterwards = {};
};

constexpr StageSkill stage_skills[] = {
    {Bow, "prefab_bow_fly", 120, 0.45f, "prefab_bow", "shake"},
    {Punch, "prefab_punch_fly", 0, 0.5f, "prefab_punch", "shake"},
    {Bomb, "prefab_bomb_fly", 420, 1, "prefab_bomb2", "shake", "prefab_bomb"},
    {Thunderforce, "prefab_thunderforce_fly", 340, 0.8f, "prefab_thunderforce", "shake"},
    {Poison, "prefab_poison_fly", 300, 0.8f, "prefab_poison", "droop"},
    {Downgrade, "prefab_downgrade_fly", 220, 0.8f, "prefab_downgrade", "droop"},
    {Energykill, "prefab_energykill_fly", 220, 0.8f, "prefab_energykill", "droop"},
    {Heal, "prefab_heal_fly", 300, 0.8f, "prefab_heal2", "cheer", "prefab_heal"},
    {Shield, "prefab_shield_fly", 300, 0.8f, "prefab_shield", "cheer"},
    {Statusheal, "prefab_statusheal_fly", 340, 0.8f, "prefab_statusheal", "cheer"},
    {Motivation, "prefab_motivation_fly", 300, 0.8f, "prefab_motivation", "cheer"},
    {Energydrink, "prefab_energydrink_fly", 340, 0.8f, "prefab_energydrink", "cheer"},
    {Poisonshots, "prefab_poisonshot_fly", 700, 1, "prefab_poisonshot_hit", "droop"},
    {Fireblast, "prefab_fireblast_fly", 900, 1.4f, "prefab_fireblast_flame", "shake"},
    {Groupprotect, "", 0, 0, "prefab_groupprotect_yellow", "cheer", "", "prefab_groupprotect_blue"},
};

constexpr float volley_gap = 0.6f;
/// Where a missile comes down, above the ground under its target.
constexpr float aim_height = 420;

const StageSkill& stage_skill(const SkillCast& cast) {
    return *std::ranges::find(stage_skills, cast.type, &StageSkill::type);
}

/// Where its missiles come down.
std::vector<Vec3> landings(const SkillCast& cast) {
    std::vector<Vec3> places;
    if (cast.type == Poisonshots) {
        for (const SkillCast::Hit& hit : cast.hits) {
            places.push_back(stage_position(hit.square));
        }
    } else if (cast.type == Fireblast) {
        // The other side's castling area.
        places.push_back(stage_position({9 - cast.from.y, cast.from.x}));
    } else if (!stage_skill(cast).missile.empty()) {
        places.push_back(stage_position(cast.target));
    }
    return places;
}

} // namespace

Routine Tavrinel_Move_Normal::launch_skill(SkillCast cast) {
    const std::vector<Vec3> targets = landings(cast);
    std::vector<PieceId> struck;
    std::ranges::transform(cast.hits, std::back_inserter(struck), &SkillCast::Hit::piece);
    std::vector<PieceId> involved = struck;
    involved.push_back(cast.caster);
    enter_stage(rules::side_of(cast.caster), involved);

    std::vector subjects{room_for(cast.caster, place_of(cast.caster))};
    for (const Vec3& target : targets) {
        subjects.push_back({target, figure(cast.caster).height_with_card()});
    }
    hide_cards();
    const CameraPose launch_view = targets.empty() ? view_of(involved) : camera().view_of(subjects);
    camera().fly_to(launch_view, 0.8f);
    // The character's blow lands as the flight ends.
    co_await wait_seconds(0.45f);
    figure(cast.caster)
        .show_card(bundles().LoadRuntimeAnimatorController_Att(card_of(cast.caster)), subjects.back().foot);
    co_await wait_seconds(0.35f);

    std::vector<Running> flights;
    float delay = 0;
    for (const Vec3& target : targets) {
        flights.push_back(run(fly(cast, target, delay)));
        delay += volley_gap;
    }
    // The camera travels with the last missile.
    co_await wait_seconds(delay - volley_gap);
    if (!struck.empty()) {
        stage().focus_on(struck);
        camera().fly_to(view_of(struck), stage_skill(cast).seconds + 0.4f);
    }
    co_await wait_until([&] { return std::ranges::all_of(flights, &Running::done); });
    hide_cards();
    co_await show_impact(cast);
}

Routine Tavrinel_Move_Normal::fly(SkillCast cast, Vec3 target, float delay) {
    co_await wait_seconds(delay);
    const StageSkill& skill = stage_skill(cast);
    const Vec3 from = place_of(cast.caster) + Vec3(0, figure(cast.caster).pillar().height + 200, 0);
    const Vec3 to = target + Vec3(0, aim_height, 0);
    // The shot leaves upwards and steers round to its mark, so that it flies about the arc of its skill.
    const Vec3 rise(0, 4 * skill.arc, 0);
    const float turn =
        glm::degrees(std::acos(glm::dot(glm::normalize(to - from + rise), glm::normalize(to - from - rise))));
    float length = 0;
    for (int piece = 0; piece < 16; ++piece) {
        const auto point_at = [&](float t) { return from + (to - from) * t + rise * t * (1 - t); };
        length += glm::distance(point_at(piece / 16.f), point_at((piece + 1) / 16.f));
    }

    const Object mark = Object::create("Mark", stage().StageEffects);
    mark.set_position(target);
    Collider& body = mark.add<Collider>();
    body.radius = 120;
    body.offset = Vec3(0, aim_height, 0);

    play_battle_sound(look_of(cast.type).shot_sound);
    const Object missile = stage().spawn(std::string(skill.missile), from);
    missile.set_rotation(look_rotation(to - from + rise));
    auto& shot = missile.get<ProjectileMoveScript1>();
    shot.speed = length / skill.seconds;
    shot.aim_height = aim_height;
    // Late but never lost.
    shot.time_limit = skill.seconds * 2 + 0.5f;
    TurnTowards& helm = missile.get<TurnTowards>();
    helm.turn_speed = turn / skill.seconds;
    shot.SetTarget(mark, helm);
    co_await wait_until([&] { return !missile; });
    mark.destroy();
}

Routine Tavrinel_Move_Normal::show_impact(SkillCast cast) {
    const StageSkill& skill = stage_skill(cast);
    const SkillLook& look = look_of(cast.type);
    const auto strike = [&](std::string_view effect) {
        play_battle_sound(look.hit_sound);
        for (const SkillCast::Hit& hit : cast.hits) {
            stage().spawn(std::string(effect), place_of(hit.piece));
            figure(hit.piece).react(skill.reaction);
        }
    };
    if (!skill.on_target.empty()) {
        stage().spawn(std::string(skill.on_target), stage_position(cast.target));
    }
    strike(skill.on_each_hit);
    co_await wait_seconds(look.impact_seconds);
    if (!skill.afterwards.empty()) {
        strike(skill.afterwards);
    }
}

Routine Tavrinel_Move_Normal::show_skill_values(SkillCast cast) {
    std::vector<Running> popups;
    for (const SkillCast::Hit& hit : cast.hits) {
        show_idle_card(hit.piece);
        std::vector<Popup> values = skill_popups(cast, hit);
        // On this board a volley of poison counts as a loss.
        if (cast.type == Poisonshots) {
            values.front().value = -cast.value;
        }
        popups.push_back(run(TextPopups(hit.piece, values)));
    }
    co_await wait_until([&] { return std::ranges::all_of(popups, &Running::done); });
    co_await wait_seconds(0.25f);
    hide_cards();
}

} // namespace client
