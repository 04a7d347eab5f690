#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// One line of a ranking. A player without a score has the rank 0.
struct BattleDomeScore_ScrollerData {
    int rank = 0;
    std::string username;
    std::string score;
};

/// The template "ranking_row".
class BattleDomeScore_CellView : public Component {
public:
    void SetData(const BattleDomeScore_ScrollerData& row) const;

    Object txt_rank, txt_name, txt_score, medal;
};

/// Every ranking of the game, in the template "ranking_panel". Show the panel, then load one.
class BattleDomeScore_ScrollerController
    : public ScrollerController<BattleDomeScore_ScrollerData, BattleDomeScore_CellView> {
public:
    /// Loads both lists of the arena, and shows the one for the player's rank.
    void load_BattleDomeRanking();
    void load_Event_Ranking();
    void load_Online_Ranking();

    /// Switches between the arena's lists, "dome" and "event". Only the top rank may see the dome's.
    void set_rankinglist(const std::string& typ);

    Ref<BattleDomeScore_CellView> own_line;
    Object nobody_yet;

private:
    Routine getRanking(std::string link, std::string typ);

    /// The last reply that brought rankings, accepted or not.
    Reply rankings_;
    bool loaded_ = false;
};

} // namespace client
