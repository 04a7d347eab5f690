/*
 * Notes which kind of battle comes next, together with the values that kind needs. Values of the
 * other kinds stay as they were, so check `gameTyp` before reading any of them.
 */
#include "client/core/state/battle_load.h"

namespace client {

void Battle_Load::save_missiondetails(int mission_id, std::string difficulty) {
    gameTyp = "story";
    mission = mission_id;
    typ = std::move(difficulty);
}

void Battle_Load::save_onlineDetails(int match_id, std::string host_id, int host_avatar, int guest_avatar,
                                     std::string guest_id) {
    gameTyp = "online";
    online_matchID = match_id;
    host = std::move(host_id);
    target = std::move(guest_id);
    player_profil = host_avatar;
    enemy_profil = guest_avatar;
}

void Battle_Load::save_arenaDetails(bool ad_bonus) {
    gameTyp = "arena";
    arena_ad_aktiv = ad_bonus;
}

} // namespace client
