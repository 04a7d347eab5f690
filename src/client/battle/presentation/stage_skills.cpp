// The fifteen skills on the 3D board: one sequence, and a row of templates, sounds and waits for each skill.

#include <glm/common.hpp>

#include "client/battle/presentation/stage_view.h"
#include "engine/space/projectile.h"

namespace client {

namespace {

using enum rules::SkillType;

/// How the sequence meets the value popups of the pieces that are hit.
enum class Values {
    /// It waits for them.
    waited,
    /// It looks every half second whether they are done.
    polled,
    /// It waits `values_seconds`, whether or not they are done.
    timed,
};

/// When the impact effects go.
enum class ImpactEnds { before_cards, with_cards, at_end };

/// A skill on the 3D board, from the missile's launch to its last wait.
struct StageSkill {
    rules::SkillType type;
    std::string_view missile = {};
    /// How high the missile's arc is, and how long it takes.
    float arc = 0, seconds = 0.8f;
    std::string_view shot_sound = "throw", hit_sound = {};
    /// The impact: on the aimed piece, on the ground under it, and on every piece that is hit.
    std::string_view on_target = {}, on_ground = {}, on_each_hit = {};
    /// The motion of the figures that are hit.
    std::string_view reaction = "shake";
    /// From the impact to the cards.
    float impact_seconds = 0;
    /// From the cards to the popups.
    float card_seconds = 0;
    Values values = Values::waited;
    float values_seconds = 0;
    /// From the popups to the cards' going, and after the fallen have set off.
    float hold_seconds = 0, tail_seconds = 0;
    ImpactEnds impact_ends = ImpactEnds::at_end;
    /// It ends a frame after it has cleared up.
    bool one_more_frame = false;
    /// Its cards and popups come before the impact, which plays `impact_sound` and turns into `afterwards`.
    bool values_first = false;
    std::string_view impact_sound = {}, afterwards = {};
    float afterwards_seconds = 0;
};

using enum Values;
using enum ImpactEnds;

constexpr StageSkill stage_skills[] = {
    {.type = Bow, .missile = "prefab_bow_fly", .arc = 120, .seconds = 0.45f, .shot_sound = "bow_shot",
     .hit_sound = "bow_hit", .on_target = "prefab_bow", .impact_seconds = 0.25f, .tail_seconds = 1},
    {.type = Downgrade, .missile = "prefab_downgrade_fly", .arc = 220, .hit_sound = "downgrade",
     .on_target = "prefab_downgrade", .reaction = "droop", .impact_seconds = 1.25f},
    // Three impacts a quarter of a second apart, each followed by a quarter.
    {.type = Energydrink, .missile = "prefab_energydrink_fly", .arc = 340, .hit_sound = "energydrink",
     .on_target = "prefab_energydrink", .reaction = "cheer", .impact_seconds = 0.75f, .card_seconds = 1.25f,
     .one_more_frame = true},
    {.type = Energykill, .missile = "prefab_energykill_fly", .arc = 220, .hit_sound = "shield",
     .on_target = "prefab_energykill", .reaction = "droop", .impact_seconds = 0.75f, .one_more_frame = true},
    // The card comes with the third of its impacts.
    {.type = Motivation, .missile = "prefab_motivation_fly", .arc = 300, .hit_sound = "heal",
     .on_target = "prefab_motivation", .reaction = "cheer", .impact_seconds = 0.5f, .one_more_frame = true},
    {.type = Poison, .missile = "prefab_poison_fly", .arc = 300, .shot_sound = "poison",
     .hit_sound = "poison_hit", .on_target = "prefab_poison", .reaction = "droop", .impact_seconds = 1.25f},
    {.type = Shield, .missile = "prefab_shield_fly", .arc = 300, .hit_sound = "shield",
     .on_ground = "prefab_shield", .reaction = "cheer", .one_more_frame = true},
    {.type = Statusheal, .missile = "prefab_statusheal_fly", .arc = 340, .hit_sound = "heal",
     .on_target = "prefab_statusheal", .reaction = "cheer", .card_seconds = 1.25f, .one_more_frame = true},
    {.type = Bomb, .missile = "prefab_bomb_fly", .arc = 420, .seconds = 1, .hit_sound = "bomb_explosion",
     .on_target = "prefab_bomb", .on_ground = "prefab_bomb2", .impact_seconds = 1.5f, .values = polled,
     .tail_seconds = 1},
    // Four blows a quarter of a second apart.
    {.type = Punch, .missile = "prefab_punch_fly", .seconds = 0.5f, .hit_sound = "punch",
     .on_each_hit = "prefab_punch", .impact_seconds = 1, .values = polled, .tail_seconds = 2,
     .impact_ends = before_cards},
    {.type = Thunderforce, .missile = "prefab_thunderforce_fly", .arc = 340, .hit_sound = "fireblast_shot",
     .on_each_hit = "prefab_thunderforce", .impact_seconds = 1.2f, .values = polled, .tail_seconds = 2,
     .impact_ends = before_cards},
    {.type = Heal, .missile = "prefab_heal_fly", .arc = 300, .hit_sound = "heal", .on_ground = "prefab_heal",
     .on_each_hit = "prefab_heal2", .reaction = "cheer", .values = timed, .values_seconds = 1.25f,
     .one_more_frame = true},
    {.type = Fireblast, .missile = "prefab_fireblast_fly", .arc = 900, .seconds = 1.4f,
     .shot_sound = "fireblast_shot", .hit_sound = "fireblast_shot", .on_each_hit = "prefab_fireblast_flame",
     .values = polled, .hold_seconds = 1, .tail_seconds = 1.5f, .impact_ends = with_cards},
    {.type = Poisonshots, .missile = "prefab_poisonshot_fly", .arc = 700, .seconds = 1,
     .shot_sound = "poisonshot_shot", .hit_sound = "poisonshot_hit", .on_each_hit = "prefab_poisonshot_hit",
     .reaction = "droop", .values = timed, .values_seconds = 2},
    // A yellow glow for a second, a blue one for another, and a second more.
    {.type = Groupprotect, .shot_sound = {}, .on_each_hit = "prefab_groupprotect_yellow", .reaction = "cheer",
     .impact_seconds = 1, .values = timed, .hold_seconds = 1, .one_more_frame = true, .values_first = true,
     .impact_sound = "shield", .afterwards = "prefab_groupprotect_blue", .afterwards_seconds = 1},
};

/// Between the shots of a volley.
constexpr float volley_gap = 0.6f;
/// Where a missile comes down, above the ground under its target.
constexpr float aim_height = 420;
/// How often a sequence looks whether its missile has landed, or its popups are done.
constexpr float poll_seconds = 0.5f;

const StageSkill& stage_skill(const SkillCast& cast) {
    return *std::ranges::find(stage_skills, cast.type, &StageSkill::type);
}

bool is_castling_skill(rules::SkillType type) {
    return type == Fireblast || type == Poisonshots || type == Groupprotect;
}

/// Whether it shows the cards and popups of all that it hits, or of its target alone.
bool shows_every_hit(rules::SkillType type) {
    return is_castling_skill(type) || type == Bomb || type == Punch || type == Thunderforce || type == Heal;
}

/// A skill that is no castling skill plays only when it hits the piece on its target square; one that the game
/// does not know never plays.
bool plays(const SkillCast& cast) {
    if (!cast.known()) {
        return false;
    }
    return is_castling_skill(cast.type) ||
           std::ranges::any_of(cast.hits, [&](const SkillCast::Hit& hit) { return hit.square == cast.target; });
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

/// Each Shield and Bodyguard on a piece that a blow strikes, in the order in which they came. This board tells
/// what they give back ("+4"); the flat boards tell what they take off the blow ("-4").
std::vector<Popup> defence_popups(const protocol::Player& piece) {
    std::vector<Popup> popups;
    for (const protocol::CARDEFFECTS& effect : piece.CARD_EFFECTS) {
        if (effect.effect_typ == "Shield" || effect.effect_typ == "Bodyguard") {
            popups.push_back({effect.value, "Health", effect.effect_typ, Color::rgb(0x22B24C)});
        }
    }
    return popups;
}

} // namespace

int Tavrinel_Move_Normal::skill_runs(const SkillCast& cast) const {
    if (!cast.known() || is_castling_skill(cast.type)) {
        return 1;
    }
    const auto on_target = std::ranges::count(cast.hits, cast.target, &SkillCast::Hit::square);
    return std::max(1, int(on_target));
}

std::vector<Popup> Tavrinel_Move_Normal::stage_popups(const SkillCast& cast, const SkillCast::Hit& hit) const {
    const std::string name = name_of(cast);
    int blow = cast.value;
    if (cast.type == Bomb || cast.type == Punch || cast.type == Thunderforce) {
        // These show the blow that the caster's card names, whatever the reply made of it.
        blow = 0;
        for (const protocol::CARDSkills& skill : board().piece(cast.caster).CARD_Skills) {
            if (skill.SKILL_TYP == name) {
                blow = skill.SKILL_ATT;
            }
        }
    }
    if (cast.type == Bow || cast.type == Bomb || cast.type == Punch || cast.type == Thunderforce ||
        cast.type == Fireblast) {
        std::vector popups{loss_popup(blow, name)};
        std::ranges::copy(defence_popups(board().piece(hit.piece)), std::back_inserter(popups));
        return popups;
    }
    std::vector<Popup> popups = skill_popups(cast, hit);
    // On this board a volley of poison counts as a loss.
    if (cast.type == Poisonshots) {
        popups.front().value = -cast.value;
    }
    return popups;
}

Routine Tavrinel_Move_Normal::launch_skill(SkillCast cast) {
    impacts_.clear();
    if (!plays(cast)) {
        co_return;
    }
    const StageSkill& skill = stage_skill(cast);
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
    // After a castling the skill starts where the walk left off; otherwise the camera first flies to it.
    if (castled_) {
        camera().set_Camera(launch_view);
        figure(cast.caster).show_card(blow, subjects.back().foot);
    } else {
        camera().fly_to(launch_view, 0.8f);
        // The character's blow lands as the flight ends.
        co_await wait_seconds(0.45f);
        figure(cast.caster).show_card(blow, subjects.back().foot);
        co_await wait_seconds(0.35f);
    }

    std::vector<Running> flights;
    for (const Vec3& target : targets) {
        flights.push_back(run(fly(cast, target)));
        if (cast.type == Poisonshots) {
            co_await wait_seconds(volley_gap);
        }
    }
    if (cast.type == Fireblast) {
        co_await wait_seconds(0.5f);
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
    const StageSkill& skill = stage_skill(cast);
    const Vec3 from = place_of(cast.caster) + Vec3(0, figure(cast.caster).pillar().height + 200, 0);
    const Vec3 to = target + Vec3(0, aim_height, 0);
    // The shot leaves upwards and steers round to its mark, so that it flies about the arc of its skill. Over a
    // short way the arc is lower, or the shot could not turn in time.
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
    const StageSkill& skill = stage_skill(cast);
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
    const StageSkill& skill = stage_skill(cast);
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
        popups.push_back(run(TextPopups(hit.piece, stage_popups(cast, hit))));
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
