#pragma once

#include "client/core/screen.h"

namespace client {

/// Dresses the scene for a battle: the world, the two commanders with their names, and the bonus badges.
class Battle_GameMatchup : public Component {
public:
    /// Also leaves the names and avatars in the hand-off record, for the reward screen. A battle resumed from the
    /// profile tells its story difficulty and bonus otherwise than a new one.
    void m_set_matchup(const Reply& reply, bool resumed = false) const;

    /// Leaves the commanders face to face for a moment longer, then shows "Let's go".
    Routine introduce() const;

    Object Game_Matchup, anim_LetsGo, BattleFieldImage, BattleMap, PlayerSide, EnemySide;
    Object storyBonus, eventBonus1, eventBonus2;

private:
    static void show_commander(const Object& side, const std::string& name, int card_id,
                               const std::string& clan);
    static void show_face_off(const Object& half, const std::string& name, int card_id);
    void show_badges(const protocol::Battledata& battle, bool resumed) const;
    void show_story_bonus(const std::string& difficulty, bool resumed) const;
};

} // namespace client
