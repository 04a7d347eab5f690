#include "client/battle/presentation/skill_looks.h"

#include "client/widgets/card_tile.h"
#include "engine/space/particle_emitter.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using enum rules::SkillType;

using namespace popup_colors;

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
    bool shot_sounds_twice = false;
};

constexpr int any = -1, narrated = int(FlatScene::narrated), opposing = int(Side::Enemy);

// The first row that fits is the skill's.
constexpr ScriptRow script_rows[] = {
    {narrated, opposing, any, Shield, Launch::single, shield_late_beats},
    {narrated, any, any, Shield, Launch::single, told_shield_beats},
    {narrated, opposing, any, Statusheal, Launch::single, statusheal_short_beats},
    {narrated, any, any, Bow, Launch::single, bow_told_beats},
    {narrated, opposing, any, Bomb, Launch::single, bomb_beats, true},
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

FlatScript flat_script(FlatScene scene, rules::SkillType type, Side caster, bool wing_of_three) {
    const auto fits = [&](const ScriptRow& row) {
        return row.type == type && (row.scene == any || row.scene == int(scene)) &&
               (row.side == any || row.side == int(caster)) &&
               (row.wing_of_three == any || row.wing_of_three == int(wing_of_three));
    };
    const ScriptRow& row = *std::ranges::find_if(script_rows, fits);
    return {row.launch, look_of(type).shot_sound, row.shot_sounds_twice, row.beats};
}

std::string name_of(const SkillCast& cast) {
    return cast.known() ? std::string(rules::name_of(cast.type)) : cast.unknown;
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
