#pragma once

#include <gmock/gmock.h>

#include "journeys/harness/player.h"

namespace journey {

inline constexpr protocol::FinnishedStory all_won{true, true, true, true};

/// A mission's name in the list: its id, in every language.
inline std::string mission_named(int id) {
    return std::to_string(id);
}

/// The missions in view, from the top.
inline std::vector<std::string> listed_missions(Player& player) {
    const RecyclingList& list = player.wait_for("missions").get<RecyclingList>();
    std::vector<std::string> ids;
    for (int row = 0; list.cell_at(row); ++row) {
        ids.push_back(list.cell_at(row)["mission_id"].text());
    }
    return ids;
}

inline Object cell(Player& player, const std::string& list, int row) {
    return player.wait_for(list).get<RecyclingList>().cell_at(row);
}

inline void open_first_chapter(Player& player) {
    player.tap(cell(player, "scroller_Story", 0)["btn_chapter"]);
}

} // namespace journey
