#pragma once

#include "client/widgets/card_search.h"

namespace client {

/// How the keys of a group stand in their row: so many to a line, at this share of their size.
struct KeyLines {
    int columns;
    float scale;
};

/// The largest that `count` square keys of `side`, `gap` apart, can be in `room`, in as many lines as
/// that takes; never larger than they are.
KeyLines fit_keys(int count, Vec2 room, float side, float gap);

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
    /// Fits each group's keys into its row, however many it has.
    void lay_out_keys() const;
    void set_active_filters();

    SearchModes own_modes_;
    std::map<std::string, Object> buttons_;
};

} // namespace client
