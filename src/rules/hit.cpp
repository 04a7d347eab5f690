/*
 * A hit becomes a list of signed steps. The steps from Base onwards are summed into one Damage
 * step, and passives are appended after it because they act on the attacker and must not enter
 * that sum. An attack of 5 with Cheer 2 and Intimidate 1 against Shield 3 gives 5 + 2 - 1 - 3 = 3
 * damage.
 */
#include "rules/hit.h"

#include "rules/skill_facts.h"

namespace rules {
namespace {

using Step = HitStep::Type;

void add_attacker_auras(HitSteps& steps, const Fighter& attacker) {
    // Both auras are read from the attacker's own effects: Intimidate lies on it because an enemy
    // carrier stands next to it.
    for (const auto [type, value] : attacker.effects) {
        if (type == EffectType::Cheer) {
            steps.push_back({Step::Cheer, value, value});
        } else if (type == EffectType::Intimidate) {
            steps.push_back({Step::Intimidate, value, -value});
        }
    }
}

void add_defences(HitSteps& steps, const Fighter& defender, std::optional<SkillType> skill) {
    // Shield meets every plain attack, Bodyguard none; for a skill, its facts decide on both.
    const bool shield_counts = !skill || facts_of(*skill).shield_blocks;
    const bool bodyguard_counts = skill && facts_of(*skill).bodyguard_blocks;
    for (const auto [type, value] : defender.effects) {
        if (type == EffectType::Shield && shield_counts) {
            steps.push_back({Step::Shield, value, -value});
        } else if (type == EffectType::Bodyguard && bodyguard_counts) {
            steps.push_back({Step::Bodyguard, value, -value});
        }
    }
}

void add_passives(HitSteps& steps, const Fighter& attacker, const Fighter& defender) {
    // Health is tracked across several Leech entries so that together they stop at the maximum: at
    // 7 of 10, two Leech of 2 gain 2 and then 1.
    int health = attacker.health;
    for (const auto [type, value] : attacker.passives) {
        if (type == PassiveType::Leech) {
            const int gain = std::min(value, attacker.max_health - health);
            health += gain;
            steps.push_back({Step::Leech, value, gain});
        } else if (type == PassiveType::Rage) {
            steps.push_back({Step::Rage, value, value});
        }
    }
    for (const auto [type, value] : defender.passives) {
        if (type == PassiveType::Recoil) {
            steps.push_back({Step::Recoil, value, -value});
        }
    }
}

} // namespace

HitSteps hit_steps(const Fighter& attacker, const Fighter& defender, const Hit& hit) {
    const int base = hit.skill ? hit.skill_value : attacker.attack;
    HitSteps steps{{Step::Base, base, base}};
    if (!hit.skill) {
        add_attacker_auras(steps, attacker);
    }
    add_defences(steps, defender, hit.skill);

    int sum = 0;
    for (const HitStep& step : steps) {
        sum += step.change;
    }
    // Defences stronger than the attack give 0, so a hit cannot heal the defender.
    const int damage = std::max(sum, 0);
    steps.push_back({Step::Damage, damage, -damage});

    // A skill skips the passives even when `hit.passives` is set.
    if (hit.passives && !hit.skill) {
        add_passives(steps, attacker, defender);
    }
    return steps;
}

int damage_of(const HitSteps& steps) {
    const auto damage = std::ranges::find(steps, Step::Damage, &HitStep::type);
    return damage == steps.end() ? 0 : damage->value;
}

std::string_view name_of(HitStep::Type type) {
    // The names must stay in the order of the enum, whose value is the index.
    constexpr std::string_view names[] = {"Attack", "Cheer", "Intimidate", "Shield", "Bodyguard",
                                          "Attack", "Leech", "Rage",       "Recoil"};
    return names[static_cast<std::size_t>(type)];
}

} // namespace rules
