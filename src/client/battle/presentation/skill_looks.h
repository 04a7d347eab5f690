#pragma once

#include "client/battle/playback/battle_view.h"

namespace client {

/// A number that rises from a piece: which value it changes (`status`), and what changes it (`icon`).
struct Popup {
    int value = 0;
    std::string status, icon;
    Color color;
};

/// How a skill looks and sounds, on either board. Its impact is the template "fx_<Skill>".
struct SkillLook {
    enum class Flight { none, to_target, to_each_hit };

    rules::SkillType type;
    Flight flight;
    /// The skill icon that flies, spinning or else pointing ahead.
    const char* missile;
    bool spins;
    Color trail;
    const char *shot_sound, *hit_sound;
    /// From the impact to the first popup.
    float impact_seconds;
    /// The popup of a skill that does no damage.
    const char* status = "";
    int sign = 1;
};

const SkillLook& look_of(rules::SkillType type);
std::string name_of(const SkillCast& cast);
/// The squares to which its missiles fly.
std::vector<Square> missile_targets(const SkillCast& cast);

/// The popups on a piece that is hit: the blow, with `icon`, and what changes it.
std::vector<Popup> damage_popups(const rules::HitSteps& steps, const std::string& icon);
/// The popups on an attacker: Leech, Rage and Recoil.
std::vector<Popup> passive_popups(const rules::HitSteps& steps);
std::vector<Popup> skill_popups(const SkillCast& cast, const SkillCast::Hit& hit);
/// What follows the popup of a poison tick: each Statusheal that eased it.
std::vector<Popup> antidote_popups(const protocol::Player& piece);
Popup loss_popup(int value, const std::string& icon);

/// Makes a template "value_popup", which ends by itself.
Object create_popup(const Popup& popup, const Object& parent, Vec3 position);
/// Makes a template "fx_missile".
Object create_missile(const SkillLook& look, const Object& parent, Vec3 position);
/// Lets its trail fade before it goes.
void end_missile(const Object& missile);
/// Makes the template "fx_<name>", which ends by itself.
Object create_effect(const std::string& name, const Object& parent, Vec3 position);

/// Plays one of the battle's sounds by its key, such as "throw" or "WIN". An unknown key plays nothing.
void play_battle_sound(std::string_view key);

} // namespace client
