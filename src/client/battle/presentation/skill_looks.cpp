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

// The flat boards' rows. A row names the skill's waits, sounds and popups from the moment its missiles are
// on their way; the board model takes the skill's values at `health`.

using D = Beat::Do;
using P = Beat::Pace;

constexpr Beat land(float poll = 0) { return {D::land, "", poll}; }
constexpr Beat drop{D::drop};
constexpr Beat sound(const char* key) { return {D::sound, key}; }
constexpr Beat impact{D::impact};
constexpr Beat impacts{D::impact, "", 0, P::together, true};
constexpr Beat clear{D::clear};
constexpr Beat health{D::health};
constexpr Beat unpop{D::unpop};
constexpr Beat wait(float seconds) { return {D::wait, "", seconds}; }
constexpr Beat damage(const char* icon, float seconds, P pace = P::together) {
    return {D::damage, icon, seconds, pace};
}
constexpr Beat reduce(const char* effect, float seconds, P pace = P::together) {
    return {D::reduce, effect, seconds, pace};
}
constexpr Beat value(const char* icon, float seconds = 0) { return {D::value, icon, seconds}; }
constexpr Beat blows(const char* bounce) { return {D::blows, bounce}; }

constexpr Beat shield_beats[] = {land(), drop, impact, wait(0.2f), sound("shield"), value("Shield", 1), clear, health};
// The flat scene's Shield value outlives the shield.
constexpr Beat told_shield_value{D::value, "Shield", 1, P::together, false, 1.25f};
constexpr Beat told_shield_beats[] = {land(), drop, impact, wait(0.2f), sound("shield"), told_shield_value, clear,
                                      health};
constexpr Beat shield_late_beats[] = {land(), drop, impact, wait(0.5f), sound("shield"), told_shield_value, clear,
                                      health};
constexpr Beat motivation_beats[] = {land(), drop, impact, sound("motivation"), value("Attack", 1), clear, health};
constexpr Beat poison_beats[] = {land(), drop, impact, sound("poison"), wait(0.7f), clear, value("Poison", 1), health};
constexpr Beat energydrink_beats[] = {land(), drop, impact, wait(0.2f), sound("energydrink"), value("Energy", 1),
                                      clear, health};
constexpr Beat statusheal_beats[] = {land(), drop, impact, wait(0.5f), sound("shield"), value("Statusheal", 1),
                                     clear, health};
// The opposing side's mark goes as its value comes.
constexpr Beat statusheal_short_beats[] = {land(), drop, impact, wait(0.5f), clear, sound("shield"),
                                           value("Statusheal", 1), health};
constexpr Beat energykill_beats[] = {land(), drop, impact, sound("energydrink"), value("Energy", 1), clear, health};
constexpr Beat downgrade_beats[] = {land(), drop, impact, sound("downgrade"), value("Attack", 1), clear, health};

constexpr Beat punch_beats[] = {land(),        drop, sound("punch"), blows("punch"), health, damage("Punch", 0),
                                reduce("Bodyguard", 1), reduce("Shield", 1)};
constexpr Beat bow_beats[] = {land(),
                              drop,
                              impact,
                              damage("Bow", 0.7f),
                              reduce("Bodyguard", 0.7f, P::each),
                              reduce("Shield", 0.7f, P::each),
                              health};
// The duels of the action panels follow the marks.
constexpr Beat bow_told_beats[] = {land(),
                                   drop,
                                   impact,
                                   damage("Bow", 0.7f, P::each_on_opposing),
                                   reduce("Bodyguard", 0.7f, P::each),
                                   reduce("Shield", 0.7f, P::each),
                                   blows(""),
                                   health};
constexpr Beat bomb_beats[] = {land(),
                               drop,
                               impact,
                               sound("bomb_explosion"),
                               wait(0.7f),
                               clear,
                               damage("Bomb", 0.7f),
                               reduce("Bodyguard", 0.7f),
                               reduce("Shield", 0.7f),
                               health};
// The opposing side's launch sounds twice.
constexpr Beat bomb_twice_beats[] = {sound("throw"),
                                     land(),
                                     drop,
                                     impact,
                                     sound("bomb_explosion"),
                                     wait(0.7f),
                                     clear,
                                     damage("Bomb", 0.7f),
                                     reduce("Bodyguard", 0.7f),
                                     reduce("Shield", 0.7f),
                                     health};
constexpr Beat heal_beats[] = {land(), wait(0.5f), drop, impacts, sound("heal"), value("Health"), health,
                               wait(1), unpop, clear};
constexpr Beat heal_opposing_beats[] = {land(), wait(0.5f), drop, impacts, sound("heal"), value("Heal"), health,
                                        wait(1), unpop, clear};
constexpr Beat thunderforce_beats[] = {land(),
                                       drop,
                                       impacts,
                                       wait(0.7f),
                                       sound("heal"),
                                       damage("Thunderforce", 0.7f),
                                       unpop,
                                       reduce("Bodyguard", 0.7f),
                                       reduce("Shield", 0.7f),
                                       health,
                                       clear};
constexpr Beat thunderforce_opposing_beats[] = {land(),
                                                drop,
                                                impacts,
                                                wait(0.7f),
                                                sound("heal"),
                                                damage("Thunder", 1),
                                                unpop,
                                                reduce("Bodyguard", 1),
                                                reduce("Shield", 1),
                                                health,
                                                clear};

// Poisonshots: the first projectile that lands ends all three; the hit sounds before or after a moment.
constexpr Beat volley_late_beats[] = {land(0.3f), wait(0.25f), drop, sound("poisonshot_hit"), impacts, wait(1),
                                      clear, value("Poison", 0.7f), health};
constexpr Beat volley_early_beats[] = {land(0.1f), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1),
                                       clear, value("Poison", 0.7f), health};
constexpr Beat told_volley_late_beats[] = {land(0.3f), wait(0.25f), drop, sound("poisonshot_hit"), impacts, wait(1),
                                           clear, health};
constexpr Beat told_volley_early_beats[] = {land(0.1f), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1),
                                            clear, health};
constexpr Beat told_volley_quick_late_beats[] = {land(0.1f), wait(0.25f), drop, sound("poisonshot_hit"), impacts,
                                                 wait(1), clear, health};
constexpr Beat told_volley_quick_early_beats[] = {land(), sound("poisonshot_hit"), wait(0.25f), drop, impacts,
                                                  wait(1), clear, health};
constexpr Beat fireblast_beats[] = {land(), wait(0.2f), drop, impacts, wait(1), clear, damage("Fireblast", 1),
                                    reduce("Bodyguard", 1), health};
constexpr Beat groupprotect_beats[] = {sound("groupprotect"),
                                       impacts,
                                       wait(0.85f),
                                       clear,
                                       sound("shield"),
                                       {D::impact, "Shield", 0, P::together, true},
                                       value("Shield", 1),
                                       value("Statusheal", 1),
                                       clear,
                                       health};

/// Which scene, side and castling wing a row is for; -1 for any.
struct ScriptRow {
    int scene, side, wing_of_three;
    rules::SkillType type;
    Launch launch;
    std::span<const Beat> beats;
};

constexpr int any = -1, narrated = int(FlatScene::narrated), opposing = int(Side::Enemy);

// The first row that fits is the skill's.
constexpr ScriptRow script_rows[] = {
    {narrated, opposing, any, Shield, Launch::single, shield_late_beats},
    {narrated, any, any, Shield, Launch::single, told_shield_beats},
    {narrated, opposing, any, Statusheal, Launch::single, statusheal_short_beats},
    {narrated, any, any, Bow, Launch::single, bow_told_beats},
    {narrated, opposing, any, Bomb, Launch::single, bomb_twice_beats},
    {narrated, opposing, any, Heal, Launch::up_to_three, heal_opposing_beats},
    {narrated, opposing, any, Thunderforce, Launch::up_to_three, thunderforce_opposing_beats},
    {narrated, opposing, 1, Poisonshots, Launch::volley, told_volley_quick_late_beats},
    {narrated, opposing, 0, Poisonshots, Launch::volley, told_volley_quick_early_beats},
    {narrated, any, 1, Poisonshots, Launch::volley, told_volley_late_beats},
    {narrated, any, 0, Poisonshots, Launch::volley, told_volley_early_beats},
    {any, any, 1, Poisonshots, Launch::volley, volley_late_beats},
    {any, any, 0, Poisonshots, Launch::volley, volley_early_beats},
    {any, any, any, Shield, Launch::single, shield_beats},
    {any, any, any, Motivation, Launch::single, motivation_beats},
    {any, any, any, Poison, Launch::single, poison_beats},
    {any, any, any, Energydrink, Launch::single, energydrink_beats},
    {any, any, any, Statusheal, Launch::single, statusheal_beats},
    {any, any, any, Energykill, Launch::single, energykill_beats},
    {any, any, any, Downgrade, Launch::single, downgrade_beats},
    {any, any, any, Punch, Launch::single, punch_beats},
    {any, any, any, Bow, Launch::single, bow_beats},
    {any, any, any, Bomb, Launch::single, bomb_beats},
    {any, any, any, Heal, Launch::up_to_three, heal_beats},
    {any, any, any, Thunderforce, Launch::up_to_three, thunderforce_beats},
    {any, any, any, Fireblast, Launch::ring, fireblast_beats},
    {any, any, any, Groupprotect, Launch::none, groupprotect_beats},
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

FlatScript flat_script(FlatScene scene, rules::SkillType type, Side caster, bool wing_of_three) {
    const auto fits = [&](const ScriptRow& row) {
        return row.type == type && (row.scene == any || row.scene == int(scene)) &&
               (row.side == any || row.side == int(caster)) &&
               (row.wing_of_three == any || row.wing_of_three == int(wing_of_three));
    };
    const ScriptRow& row = *std::ranges::find_if(script_rows, fits);
    const char* shot = type == Bow || type == Energykill || type == Downgrade ? "bow_shot"
                       : type == Poisonshots                               ? "poisonshot_shot"
                       : type == Fireblast                                 ? "fireblast_shot"
                       : type == Groupprotect                              ? ""
                                                                           : "throw";
    return {row.launch, shot, row.beats};
}

std::string name_of(const SkillCast& cast) {
    return cast.known() ? std::string(rules::name_of(cast.type)) : cast.unknown;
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
            // Shield and Bodyguard take their value off the blow.
            const bool takes_off = step.type == Type::Shield || step.type == Type::Bodyguard;
            popups.push_back({takes_off ? -step.value : step.value, "Health", std::string(rules::name_of(step.type)),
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
    const bool is_effect = rules::effect_named(look.status).has_value();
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

Object create_popup(const Popup& popup, const Object& parent, Vec3 position, PopupEnd end) {
    const Object made = world().assets.prefab("value_popup").instantiate(parent, position);
    Animator& rise = made.get<Animator>();
    if (end == PopupEnd::by_itself) {
        made.destroy_after(rise.state_length());
    } else {
        rise.play(world().assets.controller("rise_and_stay"));
    }
    made["Text"].set_text(popup.sign ? fmt::format("{}{}", popup.sign, popup.value)
                                     : fmt::format("{}{}", popup.value > 0 ? "+" : "", popup.value));
    made["Plate"].set_color(popup.color);
    made["Image"].set_picture(skill_icon(popup.icon));
    made["Status"].set_picture(popup.status == popup.icon ? Picture() : skill_icon(popup.status));
    return made;
}

Object create_missile(const SkillLook& look, const Object& parent, Vec3 position) {
    const Object missile = world().assets.prefab("fx_missile").instantiate(parent, position);
    missile.set_name("fx_missile");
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

void play_battle_sound(std::string_view key, float volume) {
    const auto row = std::ranges::find(sound_files, key, [](const auto& entry) { return entry.first; });
    if (row != std::end(sound_files)) {
        world().mixer.play(bundles().LoadSoundFromBundle(row->second), volume, false);
    }
}

} // namespace client
