/*
 * Turns a skill's look into what a view can play. A script is chosen once for each cast by
 * flat_script, from the scene, the caster's side and the wing; as_told then adapts its beats one
 * by one, or leaves them out. The remaining functions create missiles and effects from prefabs and
 * play sounds by key. A missile made by create_missile is meant to go through end_missile, which
 * lets its trail run out.
 */
#include "client/battle/presentation/skill_looks.h"

#include "client/widgets/card_tile.h"
#include "engine/space/particle_emitter.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

// Callers know only the keys on the left, so a file can be exchanged here without touching them.
// The search takes the first match, so a repeated key would have no effect.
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

// A row fits if each of its three conditions is either any or equal to the value at hand. The wing
// is compared as 0 or 1.
FlatScript flat_script(FlatScene scene, rules::SkillType type, Side caster, bool wing_of_three) {
    constexpr int any = FlatBeats::any;
    const SkillLook& look = look_of(type);
    const auto fits = [&](const FlatBeats& row) {
        return (row.scene == any || row.scene == int(scene)) &&
               (row.side == any || row.side == int(caster)) &&
               (row.wing_of_three == any || row.wing_of_three == int(wing_of_three));
    };
    // The first fitting row wins, so special rows must stand before general ones. The result is
    // used without a test for the end, so every look needs a row for each combination that is
    // asked for, such as a last one with any throughout.
    const FlatBeats& row = *std::ranges::find_if(look.beats, fits);
    const bool told_opposing = scene == FlatScene::narrated && caster == Side::Enemy;
    // The opposing popup time counts only in a narrated scene with an enemy caster, and falls back
    // to the common one where the look gives none.
    return {look.launch,
            look.shot_sound,
            row.shot_sounds_twice,
            row.beats,
            told_opposing,
            told_opposing ? look.opposing_popup_seconds.value_or(look.popup_seconds) : look.popup_seconds};
}

// An empty result means that the beat is left out for this side. The beat passed in stays
// unchanged, as the changes go into a copy.
std::optional<Beat> FlatScript::as_told(const Beat& beat) const {
    using enum Beat::Told;
    if ((beat.told == opposing_only && !told_opposing) || (beat.told == not_opposing && told_opposing)) {
        return std::nullopt;
    }
    Beat told = beat;
    if (told_opposing) {
        told.name = beat.opposing_name ? beat.opposing_name : beat.name;
        told.seconds = beat.opposing_seconds.value_or(beat.seconds);
    }
    // Comes after the opposing time has been chosen, so that the placeholder is resolved in either
    // of them. With popup_seconds at 2, a beat set to popup_time lasts 2 seconds. The placeholder
    // is copied and never calculated, so the exact comparison holds.
    if (told.seconds == popup_time) {
        told.seconds = popup_seconds;
    }
    return told;
}

std::string name_of(const SkillCast& cast) {
    // An unknown skill has no entry to look up and goes by the text it brought along.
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

// The icon vanishes at once, but the object lives for another half second, so that particles
// already in the air can fade. Destroying it straight away would cut the trail off.
void end_missile(const Object& missile) {
    missile["Icon"].hide();
    missile["Trail"].get<ParticleEmitter>().stop();
    missile.destroy_after(0.5f);
}

// The name is given without its prefix: "missile" would load fx_missile.
Object create_effect(const std::string& name, const Object& parent, Vec3 position) {
    const Object effect = world().assets.prefab("fx_" + name).instantiate(parent, position);
    effect.set_name("fx_" + name);
    return effect;
}

void play_battle_sound(std::string_view key, float volume) {
    const auto row = std::ranges::find(sound_files, key, [](const auto& entry) { return entry.first; });
    // A key that isn't in the table plays nothing.
    if (row != std::end(sound_files)) {
        world().mixer.play(bundles().LoadSoundFromBundle(row->second), volume, false);
    }
}

} // namespace client
