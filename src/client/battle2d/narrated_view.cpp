#include "client/battle2d/narrated_view.h"

#include "rules/names.h"

namespace client {

namespace {

using enum rules::SkillType;

/// Where a skill sounds or lasts otherwise in this scene than its `SkillLook` says.
struct SkillProfile {
    rules::SkillType type;
    const char *shot_sound, *hit_sound;
    float impact_seconds;
    /// Each of its hits is told on the action panels.
    bool duels = false;
};

constexpr SkillProfile profiles[] = {
    {Bow, "bow_shot", "bow_hit", 0.25f, true},
    {Punch, "throw", "punch", 0.2f, true},
    {Bomb, "throw", "bomb_explosion", 0.7f},
    {Thunderforce, "throw", "heal", 0.7f},
    {Poison, "throw", "poison", 0.7f},
    {Downgrade, "bow_shot", "downgrade", 0},
    {Energykill, "bow_shot", "energydrink", 0},
    {Heal, "throw", "heal", 0.5f},
    {Shield, "throw", "shield", 0.2f},
    {Statusheal, "throw", "shield", 0.5f},
    {Motivation, "throw", "motivation", 0},
    {Energydrink, "throw", "energydrink", 0.2f},
    {Poisonshots, "poisonshot_shot", "poisonshot_hit", 1},
    {Fireblast, "fireblast_shot", "", 1},
    {Groupprotect, "groupprotect", "shield", 0.85f},
};

const SkillProfile& profile_of(rules::SkillType type) {
    return *std::ranges::find(profiles, type, &SkillProfile::type);
}

} // namespace

SkillLook NarratedView::flat_look(rules::SkillType type) const {
    const SkillProfile& profile = profile_of(type);
    SkillLook look = look_of(type);
    look.shot_sound = profile.shot_sound;
    look.hit_sound = profile.hit_sound;
    look.impact_seconds = profile.impact_seconds;
    return look;
}

std::vector<FlatView::Flight> NarratedView::flights_of(const SkillCast& cast) const {
    // A castling king's missiles fly straight up the columns of his wing.
    const int home_row = cast.from.y, far_row = 9 - home_row, middle = cast.from.x;
    if (cast.type == Fireblast) {
        return {{cast.from, {far_row, middle}}};
    }
    if (cast.type != Poisonshots) {
        return FlatView::flights_of(cast);
    }
    std::vector<Flight> volley;
    for (int column = middle - 1; column <= middle + 1; ++column) {
        const auto hit = std::ranges::find(cast.hits, column, [](const auto& each) { return each.square.x; });
        volley.push_back(
            {{home_row, column}, hit == cast.hits.end() ? Square{far_row, column} : hit->square});
    }
    return volley;
}

Routine NarratedView::begin_entry(Walk walk) {
    mover_ = rules::side_of(walk.piece);
    const bool answers_check = std::exchange(in_check(mover_), false);
    if (answers_check && walk.piece != rules::king_of(mover_) && panel_mode()) {
        co_await show_release(walk.piece);
    }
}

Routine NarratedView::show_release(PieceId mover) {
    const std::string key = "SCHACH" + tutorial().suffix(mover_) + "_FREI";
    if (tutorial().player_has_lost_a_piece()) {
        co_await tutorial().WaitforTutorial(key);
    }
    const int king_card = board().piece(rules::king_of(mover_)).card_id;
    pnl_ChessRelease["img_king"].set_picture(bundles().LoadPlayerTexture2D(king_card));
    pnl_ChessRelease["img_attacker"].set_picture(bundles().LoadPlayerTexture2D(board().piece(mover).card_id));
    pnl_ChessRelease["Band"].set_color(Color::rgb(mover_ == Side::Player ? 0x2FD4C4 : 0xFF5D6C));
    play_sound(bundles().LoadPlayerSoundFromBundle(king_card, "voice"));
    pnl_ChessRelease.show();
    co_await wait_seconds(2.5f);
    pnl_ChessRelease.hide();
}

Routine NarratedView::foretell_attack(Walk attack, rules::HitSteps steps) {
    return panels().set_PlayerActionPanels({attack.piece, attack.defender, steps});
}

Routine NarratedView::end_attack(Walk attack, bool captured, rules::HitSteps) {
    // The passives have been told on the panels.
    return FlatView::end_attack(attack, captured, {});
}

Routine NarratedView::launch_skill(SkillCast cast) {
    co_await explain_passives(cast.caster);
    co_await FlatView::launch_skill(cast);
    for (size_t i = 0; i < cast.hits.size() && profile_of(cast.type).duels; ++i) {
        const SkillCast::Hit& hit = cast.hits[i];
        if (hit.square != cast.target) {
            const Flight bounce{cast.target, hit.square};
            co_await fly(cast.type, bounce);
            play_battle_sound("punch");
        }
        const Duel duel{cast.caster, hit.piece, hit.steps, name_of(cast), i == 0, i + 1 == cast.hits.size()};
        co_await panels().set_PlayerActionPanels(duel);
    }
}

Routine NarratedView::end_move(Walk walk, std::optional<SkillCast> cast) {
    return cast ? explain_ability(cast->caster, name_of(*cast), cast->value) : explain_passives(walk.piece);
}

Routine NarratedView::explain_passives(PieceId mover) {
    const std::vector<protocol::CARDPASSIV> passives = board().piece(mover).CARD_PASSIV;
    for (const protocol::CARDPASSIV& passive : passives) {
        // Those that fire on castling are explained when they do.
        if (!rules::parse_skill(passive.PASSIV_TYPE)) {
            co_await explain_ability(mover, passive.PASSIV_TYPE, passive.PASSIV_VALUE);
        }
    }
}

Routine NarratedView::explain_ability(PieceId owner, std::string type, int value) {
    const auto& skills = board().piece(owner).CARD_Skills;
    const auto skill = std::ranges::find(skills, type, &protocol::CARDSkills::SKILL_TYP);
    const std::string reach = skill == skills.end() ? "" : skill->SKILL_DIRECTION;
    return tutorial().WaitforTutorial(
        type + tutorial().suffix(rules::side_of(owner)),
        {type, get_skillname_from_xml_for_skill(type), describe_skill(type, value, reach)});
}

Routine NarratedView::announce_check(Check check) {
    in_check(rules::side_of(check.king)) = true;
    co_await FlatView::announce_check(check);
    const rules::Fighter king = board().fighter(check.king);
    Duel duel{.DeffenderPlayer = check.king};
    for (size_t i = 0; i < check.checkers.size() && duel.lost < king.health; ++i) {
        duel.AttackPlayer = check.checkers[i];
        duel.steps = rules::hit_steps(board().fighter(duel.AttackPlayer), king, {});
        co_await panels().set_PlayerActionPanels(duel);
        duel.lost += rules::damage_of(duel.steps);
    }
}

Routine NarratedView::strike_king(Check check, int damage) {
    co_await FlatView::strike_king(check, damage);
    const std::string key = "SCHACH" + tutorial().suffix(mover_);
    if (rules::side_of(check.king) != mover_) {
        co_await tutorial().WaitforTutorial(key);
    }
}

Routine NarratedView::foretell_stat_change(protocol::STATS_CHANGE change) {
    return panels().set_only_one_Panel(change.id, change.typ, change.value);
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
