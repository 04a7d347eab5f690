#pragma once

#include "client/battle/presentation/skill_rows.h"

namespace client {

/// The colours of the flat boards' popups: a loss, a gain, and an effect.
namespace popup_colors {
inline constexpr Color red = Color::rgb(0xE8384F), green = Color::rgb(0x22B24C), blue = Color::rgb(0x2F6BFF);
} // namespace popup_colors

/// A number that rises from a piece: which value it changes (`status`), and what changes it (`icon`).
struct Popup {
    int value = 0;
    std::string status, icon;
    Color color;
    /// The flat boards always write a sign, "+0" and "-0" too: then `value` is the number after it. Without
    /// one, a positive value gets a "+" and zero none.
    char sign = 0;
};

/// A skill's launch and its beats in that scene, as the side that casts it sees it.
struct FlatScript {
    Launch launch;
    /// Played as the missiles leave; once for each of the missiles of a launch of three.
    const char* shot_sound;
    /// The single missile's sound plays twice at once, as the opposing side's Bomb does in the flat scene.
    bool shot_sounds_twice;
    std::span<const Beat> beats;
    /// The opposing side's cast in the flat scene, which its beats tell apart.
    bool told_opposing;
    /// What a beat's `popup_time` stands for.
    float popup_seconds;

    /// The beat as this cast plays it, or none when it is not this cast's.
    std::optional<Beat> as_told(const Beat& beat) const;
};
/// `wing_of_three` tells a castling on the queen's side (the king on column 3).
FlatScript flat_script(FlatScene scene, rules::SkillType type, Side caster, bool wing_of_three);
std::string name_of(const SkillCast& cast);

/// The popups on a piece that is hit: the blow, with `icon`, and what changes it.
std::vector<Popup> damage_popups(const rules::HitSteps& steps, const std::string& icon);
/// The popups on an attacker: Leech, Rage and Recoil.
std::vector<Popup> passive_popups(const rules::HitSteps& steps);
std::vector<Popup> skill_popups(const SkillCast& cast, const SkillCast::Hit& hit);
/// What follows the popup of a poison tick: each Statusheal that eased it.
std::vector<Popup> antidote_popups(const protocol::Player& piece);
Popup loss_popup(int value, const std::string& icon);

/// How a popup goes: as its rise ends, or only when whoever made it destroys it, having shown it until then.
enum class PopupEnd { by_itself, when_destroyed };
/// Makes a template "value_popup". One that goes by itself rises and fades in `seconds`, if given, rather
/// than in the time of its animation.
Object create_popup(const Popup& popup, const Object& parent, Vec3 position,
                    PopupEnd end = PopupEnd::by_itself, float seconds = 0);
/// Makes a template "fx_missile".
Object create_missile(const SkillLook& look, const Object& parent, Vec3 position);
/// Lets its trail fade before it goes.
void end_missile(const Object& missile);
/// Makes the template "fx_<name>", which ends by itself.
Object create_effect(const std::string& name, const Object& parent, Vec3 position);

/// Plays one of the battle's sounds by its key, such as "throw" or "WIN". An unknown key plays nothing.
void play_battle_sound(std::string_view key, float volume = music_volume());

} // namespace client
