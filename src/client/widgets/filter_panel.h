#pragma once

#include "client/widgets/card_search.h"

namespace client {

/// The window in which the player chooses search modes: the template "filter_panel".
class TeamEditor_Inventar_Search : public Component {
public:
    void open_close_filter();
    /// A key's button.
    void add_filter(const std::string& key);
    void reset_searching_modes();
    /// Closes the window and calls `apply`.
    void start_inventar_edit();

    SearchModes& modes() { return shared ? user().EditorSearchMode : own_modes_; }

    /// Whether the choice is the one that the team editor and the catalogue keep between them.
    bool shared = true;
    /// Which groups take one key only: see `search_rules`.
    std::string rules = "shared";
    Handler apply;
    Template key_button;

private:
    void load_images();
    void set_active_filters();

    SearchModes own_modes_;
    std::map<std::string, Object> buttons_;
};

} // namespace client
