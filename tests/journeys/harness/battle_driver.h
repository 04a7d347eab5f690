#pragma once

#include "client/battle/scene/game_start.h"
#include "journeys/harness/player.h"
#include "server/battle/battle.h"

namespace journey {

/// Plays the battle scene by taps.
class BattleDriver {
public:
    explicit BattleDriver(Player& player) : player_(player) {}

    /// Marks the flat scene's first-time pages as read.
    void skip_lessons();
    /// Launches straight into a story mission.
    void start_mission(int mission, int animation_mode);
    /// Loads into the battle that a new installation starts with, its first pages read, with its hints.
    void start_first_battle_with_hints();
    /// Launches into a running story battle: the starter deck against itself, as `prepare` leaves it, and the
    /// computer playing at that strength, from 1 to 10.
    void resume(int animation_mode, const std::function<void(server::BattleRecord&)>& prepare,
                int strength = 1);

    /// Until the player may move, or the battle is over.
    void wait_for_turn();
    void tap_square(Square square);
    /// Chooses the turn and confirms it, without waiting for its playback.
    void enter(const rules::Turn& turn);
    void play(const rules::Turn& turn);

    /// Switches autoplay on in the quickest mode, and goes through the end window to the reward screen.
    void autoplay_to_reward();
    /// From the reward screen to wherever it leads.
    void leave_reward();

    /// What differs between the scene and the last battle reply; empty when both boards agree with it.
    std::vector<std::string> differences() const;

    /// What is wrong with the 3D view in this frame: a camera at a figure, or a popup or impact out of sight.
    std::vector<std::string> camera_faults() const;

    /// The running battle as the server has it.
    rules::Battle state() const;

    /// Gives the player's piece 13 and the enemy's piece 12 every modifier of a plain hit: Leech, Rage, a
    /// neighbour's Cheer, Intimidate and Recoil, with 12 attack against 40 health.
    static void arm_for_a_duel(server::BattleRecord& record);

    static Tavrinel_GameStart& controller() { return scripts().get<Tavrinel_GameStart>(); }
    static const Battle_FieldPlayers& board() { return scripts().get<Battle_FieldPlayers>(); }

private:
    Player& player_;
};

} // namespace journey
