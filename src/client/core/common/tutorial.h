#pragma once

#include "client/core/common/hint_placement.h"
#include "client/core/game.h"
#include "tables/tutorial.h"

namespace client {

/// Guides a new player: the pages shown at a scene's first visit, then its hints, one for each button press.
class Common_Tutorial : public Component {
public:
    // The buttons of the first-visit panel.
    void next_button();
    void repeat_button();
    void check_button();

    /// For a help button: the older screens' pages from the first; elsewhere where they were left.
    void show_Fusion_Tutorial();
    /// The battle calls it when its board is ready. It shows the pages only at the first visit.
    void show_Tavrinel3D_Tutorial();

    Object _Tutorial, Panel_Tutorial_STEP;
    /// Set by the battle whenever it waits for the player again; some hints wait for that.
    bool next_battle_step = false;
    /// What every hint's bubble leaves in sight, by name: the scene's marks, menus and buttons, and the
    /// squares of the last round.
    std::vector<std::string> keep_in_sight, last_move;
    /// Set by the battle while it plays a move: a hint that asks for a press has had its step then.
    std::function<bool()> step_over;

private:
    void on_start() override;

    void check_for_tutorial();
    bool is_dialog() const;
    void store_first_visit();
    Routine show_hints(std::string step_story_info);
    /// The flat battle's pages wait for its loading panel to go, looking once a second.
    Routine waitForShow();
    const tables::TutorialPages& pages() const;

    /// The number of pages last shown, 0 before the first, and the index of the next one.
    size_t counter_views = 0, counter = 0;
    Running hints_;
};

/// Puts a page's illustration, which is a template of "tutorial_asset", into a frame of 960 x 540.
void show_illustration(const Object& frame, const std::string& name);

/// Leaves the field as it is when the text is missing in the player's language.
void set_text_unless_missing(const Object& field, const tables::LocalizedText& text);

/// Whether this frame has a press that clicks, which ends a hint: on an element whose own or parent's control
/// exists, enabled or not, also when the press at once hid the button, as a quick click does.
bool button_pressed();

/// The stored flag that says whether a scene's first-visit pages have been seen; empty for other scenes.
std::string first_visit_flag(std::string_view scene);

} // namespace client
