#pragma once

#include "client/core/screen.h"

namespace client {

/// The battle's help panel: one tab of pages on the rules, and one with a page for each skill.
class GameHelp : public Component {
public:
    /// Opens on the tab and page that were left last.
    void show_tutorial_game();
    /// "game", "skill", or "tutorial" for the page in the browser.
    void switchTutorial(std::string type);
    void left_step_tutorial_game() { turn_page(-1); }
    void right_step_tutorial_game() { turn_page(1); }

    /// Opens on the page of a skill or passive, with a piece's own reach and value.
    void setGameInfoViewWithValues(const std::string& type, const std::string& dir, int val);

    Object GameTutorialHelp;

private:
    void turn_page(int step);
    void show_page(const std::string& title, const std::string& text, int index, int count);

    bool on_skills_ = false;
    int counter_g = 0, counter_s = 0;
};

} // namespace client
