#include "client/battle/presentation/skill_looks.h"

#include "client/widgets/card_tile.h"
#include "engine/space/particle_emitter.h"
#include "rules/names.h"

namespace client {

namespace {

using enum rules::SkillType;
using enum SkillLook::Flight;

constexpr Color red = Color::rgb(0xE8384F), green = Color::rgb(0x22B24C), blue = Color::rgb(0x2F6BFF);

constexpr SkillLook looks[] = {
    {Bow, to_target, "Arrow", false, Color::rgb(0xFFF2C0), "bow_shot", "bow_hit", 0.25f},
    {Punch, to_target, "Punch", false, Color::rgb(0xFF8A5C), "throw", "punch", 1},
    {Bomb, to_target, "Bomb", true, Color::rgb(0xFFB040), "throw", "bomb_explosion", 1.5f},
    {Thunderforce, to_each_hit, "Thunder", false, Color::rgb(0x9FE0FF), "throw", "fireblast_shot", 1.2f},
    {Poison, to_target, "Poison", true, Color::rgb(0x8CE63C), "poison", "poison_hit", 1.25f, "Poison"},
    {Downgrade, to_target, "Downgrade", false, Color::rgb(0xB070FF), "throw", "downgrade", 1.25f, "Attack",
     -1},
    {Energykill, to_target, "Energykill", false, Color::rgb(0x6070FF), "throw", "shield", 0.75f, "Energy",
     -1},
    {Heal, to_each_hit, "Heal", true, Color::rgb(0x70FF90), "throw", "heal", 0.5f, "Health"},
    {Shield, to_target, "Shield", true, Color::rgb(0x60C8FF), "throw", "shield", 0.3f, "Shield"},
    {Statusheal, to_target, "Statusheal", true, Color::rgb(0xC0FFF0), "throw", "heal", 1.25f, "Statusheal"},
    {Motivation, to_target, "Motivation", false, Color::rgb(0xFFC23C), "throw", "motivation", 0.5f, "Attack"},
    {Energydrink, to_target, "Energydrink", true, Color::rgb(0x40E0FF), "throw", "energydrink", 1.25f,
     "Energy"},
    {Poisonshots, to_each_hit, "Poison", true, Color::rgb(0xA050E0), "poisonshot_shot", "poisonshot_hit",
     0.6f, "Poison"},
    {Fireblast, to_each_hit, "Fireblast", true, Color::rgb(0xFF6020), "fireblast_shot", "bomb_explosion", 1},
    {Groupprotect, none, "", false, {}, "", "groupprotect", 0.85f, "Shield"},
};

constexpr std::pair<std::string_view, const char*> sound_files[] = {
    {"downgrade", "Card_Game_Action_Air_Rush_02.wav"},
    {"heal", "Card_Game_Skill_Heal.wav"},
    {"shield", "Card_Game_Skill_Shield.wav"},
    {"energydrink", "Card_Game_Skill_Energydrink.wav"},
    {"motivation", "Card_Game_Skill_Motivation.wav"},
    {"bow_shot", "Card_Game_Skill_Bow_shot.wav"},
    {"bow_hit", "Card_Game_Skill_Bow.wav"},
    {"bomb_explosion", "Card_Game_Skill_Bomb.wav"},
    {"poison", "Mobile_Game_Skill_Poison.wav"},
    {"poison_hit", "Mobile_Game_Skill_Poison_hit.wav"},
    {"throw", "Mobile_Game_Skill_Throw.wav"},
    {"punch", "Card_Game_Skill_Punch.wav"},
    {"attack_allert", "Mobile_Game_Alert_Attack"},
    {"fireblast_shot", "Card_Game_Passiv_FireBlast.wav"},
    {"poisonshot_shot", "Card_Game_Passiv_Poisonshots.wav"},
    {"poisonshot_hit", "Card_Game_Passiv_Poisonshots_hit.wav"},
    {"groupprotect", "Card_Game_Passiv_Groupprotect.wav"},
    {"WIN", "Sound_Win_01.wav"},
    {"LOSE", "Sound_Lose_01.wav"},
};

} // namespace

const SkillLook& look_of(rules::SkillType type) {
    return *std::ranges::find(looks, type, &SkillLook::type);
}

std::string name_of(const SkillCast& cast) {
    return std::string(rules::name_of(cast.type));
}

std::vector<Square> missile_targets(const SkillCast& cast) {
    std::vector<Square> targets;
    const SkillLook::Flight flight = look_of(cast.type).flight;
    for (const SkillCast::Hit& hit : cast.hits) {
        if (flight == to_each_hit || (flight == to_target && hit.square == cast.target)) {
            targets.push_back(hit.square);
        }
    }
    return targets;
}

Popup loss_popup(int value, const std::string& icon) {
    return {-value, "Health", icon, red};
}

std::vector<Popup> damage_popups(const rules::HitSteps& steps, const std::string& icon) {
    using Type = rules::HitStep::Type;
    std::vector<Popup> popups;
    for (const rules::HitStep& step : steps) {
        if (step.type == Type::Base) {
            popups.push_back(loss_popup(step.value, icon));
        } else if (step.type < Type::Damage) {
            popups.push_back({step.value, "Health", std::string(rules::name_of(step.type)),
                              step.type == Type::Cheer ? red : green});
        }
    }
    return popups;
}

std::vector<Popup> passive_popups(const rules::HitSteps& steps) {
    using Type = rules::HitStep::Type;
    std::vector<Popup> popups;
    for (const rules::HitStep& step : steps) {
        if (step.type == Type::Rage) {
            popups.push_back({step.value, "Attack", "Rage", blue});
        } else if (step.type == Type::Leech) {
            popups.push_back({step.value, "Health", "Leech", green});
        } else if (step.type == Type::Recoil) {
            popups.push_back(loss_popup(step.value, "Recoil"));
        }
    }
    return popups;
}

std::vector<Popup> skill_popups(const SkillCast& cast, const SkillCast::Hit& hit) {
    if (!hit.steps.empty()) {
        return damage_popups(hit.steps, name_of(cast));
    }
    const SkillLook& look = look_of(cast.type);
    const bool is_effect = rules::parse_effect(look.status).has_value();
    std::vector<Popup> popups{{look.sign * cast.value, look.status, is_effect ? look.status : name_of(cast),
                               is_effect       ? blue
                               : look.sign < 0 ? red
                                               : green}};
    if (cast.type == Groupprotect) {
        popups.push_back({cast.value, "Statusheal", "Statusheal", blue});
    }
    return popups;
}

std::vector<Popup> antidote_popups(const protocol::Player& piece) {
    std::vector<Popup> popups;
    for (const auto& effect : piece.CARD_EFFECTS) {
        if (effect.effect_typ == "Statusheal") {
            popups.push_back({effect.value, "Poison", "Statusheal", blue});
        }
    }
    return popups;
}

Object create_popup(const Popup& popup, const Object& parent, Vec3 position) {
    const Object made = world().assets.prefab("value_popup").instantiate(parent, position);
    made["Text"].set_text(fmt::format("{}{}", popup.value > 0 ? "+" : "", popup.value));
    made["Plate"].set_color(popup.color);
    made["Image"].set_picture(skill_icon(popup.icon));
    made["Status"].set_picture(popup.status == popup.icon ? Picture() : skill_icon(popup.status));
    return made;
}

Object create_missile(const SkillLook& look, const Object& parent, Vec3 position) {
    const Object missile = world().assets.prefab("fx_missile").instantiate(parent, position);
    missile["Icon"].set_picture(skill_icon(look.missile));
    missile["Trail"].get<ParticleEmitter>().color = {look.trail};
    if (look.spins) {
        missile["Icon"].get<Animator>().play(world().assets.controller("spin"));
    }
    return missile;
}

void end_missile(const Object& missile) {
    missile["Icon"].hide();
    missile["Trail"].get<ParticleEmitter>().stop();
    missile.destroy_after(0.5f);
}

Object create_effect(const std::string& name, const Object& parent, Vec3 position) {
    const Object effect = world().assets.prefab("fx_" + name).instantiate(parent, position);
    effect.set_name("fx_" + name);
    return effect;
}

void play_battle_sound(std::string_view key) {
    const auto row = std::ranges::find(sound_files, key, [](const auto& entry) { return entry.first; });
    if (row != std::end(sound_files)) {
        world().mixer.play(bundles().LoadSoundFromBundle(row->second), music_volume(), false);
    }
}

} // namespace client
