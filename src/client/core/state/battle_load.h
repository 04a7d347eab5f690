#pragma once

#include "client/core/net/api.h"

namespace client {

/// Carries a battle from the screen that starts it, through the battle scene, to the reward screen.
class Battle_Load : public Singleton<Battle_Load> {
public:
    // A screen calls one of these and then jumps to the battle scene.
    void save_missiondetails(int mission_id, std::string difficulty);
    void save_onlineDetails(int match_id, std::string host_id, int host_avatar, int guest_avatar,
                            std::string guest_id);
    void save_arenaDetails(bool ad_bonus);
    void save_EventDetails() { gameTyp = "event"; }
    void save_IdleEventDetails() { gameTyp = "idleEvent"; }
    void save_EventStaffelDetails() { gameTyp = "eventStaffel"; }

    bool story() const { return gameTyp == "story"; }
    bool online() const { return gameTyp == "online"; }

    /// "story", "online", "arena", "event", "idleEvent" or "eventStaffel"; empty after the reward screen.
    std::string gameTyp;
    /// The profile showed a battle still running, which the battle scene has not yet shown again.
    bool AktiveBattle = false;

    int mission = 0;
    /// "normal", "hard", "veryhard" or "extreme".
    std::string typ;
    bool arena_ad_aktiv = false;
    int arena_target_pic_id = 0;
    int online_matchID = 0;
    /// The user ids of the host and of the guest, the same on both devices.
    std::string host, target;

    // For the reward screen. Avatars are card ids, 0 for none.
    std::string player_Name, enemy_Name;
    int player_profil = 0, enemy_profil = 0;
    std::vector<protocol::Reward> Items;
    std::vector<protocol::LevelUp> Levelups;
    /// "Win" or "Lose".
    std::string Result = "Win";
};

inline Battle_Load& battle_load() {
    return Battle_Load::GetInstance();
}

} // namespace client
