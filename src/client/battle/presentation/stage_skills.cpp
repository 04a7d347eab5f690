// The fifteen skills on the 3D board: one sequence, read by each skill's row in skill_rows.cpp.

#include <glm/common.hpp>

#include "client/battle/presentation/skill_rows.h"
#include "client/battle/presentation/stage_view.h"
#include "engine/space/projectile.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using enum Values;
using enum ImpactEnds;

/// Where a missile comes down, above the ground under its target.
constexpr float aim_height = 420;
/// How often a sequence looks whether its missile has landed, or its popups are done.
constexpr float poll_seconds = 0.5f;

/// From the start of the camera's flight to the caster's blow, and from the blow to the launch.
constexpr float before_blow = 0.45f, blow_to_launch = 0.35f;

const StageLook& stage_skill(const SkillCast& cast) {
    return row_of(cast.type).stage;
}

/// Whether it shows the cards and popups of all that it hits, or of its target alone.
bool shows_every_hit(rules::SkillType type) {
    return rules::facts_of(type).hits_beyond_target();
}

/// A skill that is no castling skill plays only when it hits the piece on its target square; one that the
/// game does not know never plays.
bool plays(const SkillCast& cast) {
    if (!cast.known()) {
        return false;
    }
    return rules::is_castling_skill(cast.type) ||
           std::ranges::any_of(cast.hits,
                               [&](const SkillCast::Hit& hit) { return hit.square == cast.target; });
}

/// Every hit, or the one on the target square that this run aims at.
std::vector<SkillCast::Hit> shown_hits(const SkillCast& cast) {
    std::vector<SkillCast::Hit> hits;
    int on_target = 0;
    for (const SkillCast::Hit& hit : cast.hits) {
        const bool aimed = hit.square == cast.target && on_target++ == cast.aimed;
        if (shows_every_hit(cast.type) || aimed) {
            hits.push_back(hit);
        }
    }
    return hits;
}

/// Where its missiles come down.
std::vector<Vec3> landings(const SkillCast& cast) {
    std::vector<Vec3> places;
    const StageLook& skill = stage_skill(cast);
    if (skill.landing == Landing::each_hit) {
        for (const SkillCast::Hit& hit : cast.hits) {
            places.push_back(stage_position(hit.square));
        }
    } else if (skill.landing == Landing::far_wing) {
        places.push_back(stage_position({9 - cast.from.y, cast.from.x}));
    } else if (!skill.missile.empty()) {
        places.push_back(stage_position(cast.target));
    }
    return places;
}

} // namespace

int Tavrinel_Move_Normal::skill_runs(const SkillCast& cast) const {
    if (!cast.known() || rules::is_castling_skill(cast.type)) {
        return 1;
    }
    const auto on_target = std::ranges::count(cast.hits, cast.target, &SkillCast::Hit::square);
    return std::max(1, int(on_target));
}

Routine Tavrinel_Move_Normal::launch_skill(SkillCast cast) {
    impacts_.clear();
    if (!plays(cast)) {
        co_return;
    }
    const StageLook& skill = stage_skill(cast);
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
    const Controller blow = bundles().LoadRuntimeAnimatorController_Att(card_of(cast.caster));
    // After a castling the skill starts where the walk left off. Otherwise the camera first flies to it, once
    // for each hit on its target square: a run of another skill aims at one of them, while a castling skill
    // plays once for them all, and without such a hit starts at once.
    const int camera_flights = castled_ ? 0
                               : rules::is_castling_skill(cast.type)
                                   ? int(std::ranges::count(cast.hits, cast.target, &SkillCast::Hit::square))
                                   : 1;
    if (camera_flights == 0) {
        camera().set_Camera(launch_view);
        figure(cast.caster).show_card(blow, subjects.back().foot);
    } else {
        for (int flight = 0; flight < camera_flights; ++flight) {
            camera().fly_to(launch_view, 0.8f);
            // The character's blow lands as the last flight ends.
            co_await wait_seconds(before_blow);
        }
        figure(cast.caster).show_card(blow, subjects.back().foot);
        co_await wait_seconds(blow_to_launch);
    }

    std::vector<Running> flights;
    for (const Vec3& target : targets) {
        flights.push_back(run(fly(cast, target)));
        if (skill.volley_gap > 0) {
            co_await wait_seconds(skill.volley_gap);
        }
    }
    if (skill.after_shots > 0) {
        co_await wait_seconds(skill.after_shots);
    }
    if (!struck.empty() && !flights.empty()) {
        stage().focus_on(struck);
        camera().fly_to(view_of(struck), skill.seconds + 0.4f);
    }
    // A volley is over when its last shot is.
    while (!flights.empty() && !flights.back().done()) {
        co_await wait_seconds(poll_seconds);
    }
    hide_cards();
    if (!skill.values_first) {
        co_await show_impact(cast);
    }
}

Routine Tavrinel_Move_Normal::fly(SkillCast cast, Vec3 target) {
    const StageLook& skill = stage_skill(cast);
    const Vec3 from = place_of(cast.caster) + Vec3(0, figure(cast.caster).pillar().height + 200, 0);
    const Vec3 to = target + Vec3(0, aim_height, 0);
    // The shot leaves upwards and steers round to its mark, so that it flies about the arc of its skill. Over
    // a short way the arc is lower, or the shot could not turn in time.
    const Vec3 rise(0, 4 * std::min(skill.arc, glm::distance(from, to) / 4), 0);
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

    play_battle_sound(skill.shot_sound);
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
    play_battle_sound(skill.hit_sound);
    mark.destroy();
}

Routine Tavrinel_Move_Normal::show_impact(SkillCast cast) {
    const StageLook& skill = stage_skill(cast);
    const auto strike = [&](std::string_view effect) {
        play_battle_sound(skill.impact_sound);
        for (const SkillCast::Hit& hit : cast.hits) {
            impacts_.push_back(stage().spawn(std::string(effect), place_of(hit.piece)));
            figure(hit.piece).react(skill.reaction);
        }
    };
    for (const std::string_view effect : {skill.on_target, skill.on_ground}) {
        if (!effect.empty()) {
            impacts_.push_back(stage().spawn(std::string(effect), stage_position(cast.target)));
        }
    }
    if (skill.on_each_hit.empty()) {
        for (const SkillCast::Hit& hit : shown_hits(cast)) {
            figure(hit.piece).react(skill.reaction);
        }
    } else {
        strike(skill.on_each_hit);
    }
    co_await wait_seconds(skill.impact_seconds);
    if (!skill.afterwards.empty()) {
        end_impacts();
        strike(skill.afterwards);
        co_await wait_seconds(skill.afterwards_seconds);
        end_impacts();
    }
}

void Tavrinel_Move_Normal::end_impacts() {
    for (const Object& impact : impacts_) {
        if (impact) {
            impact.destroy();
        }
    }
    impacts_.clear();
}

Routine Tavrinel_Move_Normal::show_skill_values(SkillCast cast) {
    if (!plays(cast)) {
        co_return;
    }
    const StageLook& skill = stage_skill(cast);
    if (skill.impact_ends == before_cards) {
        end_impacts();
    }
    std::vector<PieceId> shown;
    for (const SkillCast::Hit& hit : shown_hits(cast)) {
        show_idle_card(hit.piece);
        shown.push_back(hit.piece);
    }
    co_await wait_seconds(skill.card_seconds);
    std::vector<Running> popups;
    for (const SkillCast::Hit& hit : shown_hits(cast)) {
        popups.push_back(run(TextPopups(hit.piece, stage_popups(cast, hit), skill.popups)));
    }
    const auto popups_done = [&] { return std::ranges::all_of(popups, &Running::done); };
    if (skill.values_first) {
        co_await show_impact(cast);
    }
    if (skill.values == waited) {
        co_await wait_until(popups_done);
    } else if (skill.values == polled) {
        co_await wait_seconds(poll_seconds);
        while (!popups_done()) {
            co_await wait_seconds(poll_seconds);
        }
    } else {
        co_await wait_seconds(skill.values_seconds);
    }
    co_await wait_seconds(skill.hold_seconds);
    if (skill.impact_ends == with_cards) {
        end_impacts();
    }
    for (const PieceId id : shown) {
        figure(id).hide_card();
    }
    for (const PieceId id : cast.kills) {
        // A skill that plays more than once sends its kills off at the first run.
        if (!is_sent_off(id)) {
            send_off(id, name_of(cast));
        }
    }
    co_await wait_seconds(skill.tail_seconds);
    end_impacts();
    if (skill.one_more_frame) {
        co_await next_frame();
    }
}

} // namespace client
