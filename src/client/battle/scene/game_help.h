#pragma once

#include "client/core/screen.h"

namespace client {

/// The battle's help panel: one tab of pages on the rules, and one with a page for each skill.
class GameHelp : public Component {
public:
    /// Opens on the tab and page that were left last.
    void show_tutorial_game();
    /// "game", "skill", or "tutorial" for the page in the browser; "skillinfo" turns to the skill tab and
    /// leaves the page to be filled.
    void switchTutorial(std::string type);
    void left_step_tutorial_game() { turn_page(-1); }
    void right_step_tutorial_game() { turn_page(1); }

    /// The place of the first skill page of that name, letter for letter; 0 when no page bears it.
    int set_couter_to_Skill(const std::string& typ) const;
    /// Opens the skill page at that place with a piece's own reach and value. The page that the skill tab
    /// shows stays as it was.
    void setGameInfoViewWithValues(int counter, const std::string& typ, const std::string& dir, int val);

    Object GameTutorialHelp;

private:
    void turn_page(int step);
    void show_tab() const;
    void show_page(const std::optional<std::string>& title, const std::optional<std::string>& text, int index,
                   int count);

    bool on_skills_ = false;
    int counter_g = 0, counter_s = 0;
};

} // namespace client
