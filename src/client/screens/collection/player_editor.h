#pragma once

#include "client/widgets/card_tile.h"
#include "rules/card_levels.h"

namespace client {

/// The scene "PlayerEditor": one card, large, at any of its levels.
class PlayerEditor : public Component {
public:
    /// `dir` is "left" or "right".
    void show_step(const std::string& dir);
    /// `name` is "info" or "artefakte".
    void tab_handler(const std::string& name) const;
    void play_player_sound();

    /// Goes back to the level that the card has: its own, or 1 when it is not owned.
    void show_own_level();

    Object _player, _player_name, _player_background, _rarity, _race, _type, _level, _info;
    Object _player_stats, _player_skills, _player_artefakte, _tapmenue, _player_upgradeButton;

private:
    void on_start() override;
    Routine load_player();
    void show_level(int level);

    int card_id_ = 0;
    int _player_step_select = 1;
    int _player_voice_step = 0;
};

/// Fills a template "level_progress".
void show_level_progress(const Object& display, int level, int rarity, rules::ProgressStyle style);

} // namespace client
