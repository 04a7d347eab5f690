/*
 * Builds the search window's key buttons, fits them into their rows, and keeps their highlights
 * and the caption in step with `modes()`. The buttons are made at the first opening and kept in
 * `buttons_` by key name; redrawing looks them up there, so they must exist by then. A key press
 * or a reset changes the modes first and then redraws from them.
 */
#include "client/widgets/filter_panel.h"

#include <algorithm>

namespace client {

namespace {

/// In the order of `SearchGroup`.
constexpr const char* group_rows[] = {"Keys_sort", "Keys_rarity", "Keys_race",
                                      "Keys_kind", "Keys_skill",  "Keys_passive"};

// A name in the table wins whatever the key's group; other names are looked up as a figure for
// `kind` and as a skill otherwise.
std::string caption_of(const SearchKey& key) {
    static const std::map<std::string, int> texts{
        {"Health", 1022}, {"Attack", 1021}, {"Energy", 1023}, {"Level", 1020},     {"Name", 31},
        {"Common", 1041}, {"Rare", 1042},   {"Epic", 1043},   {"Legendary", 1044}, {"Mythic", 1045},
        {"Ghost", 1050},  {"Robot", 1051},  {"Beast", 1052},  {"Ytube", 1053}};
    if (const auto text = texts.find(key.name); text != texts.end()) {
        return tr(text->second);
    }
    return key.group == SearchGroup::kind ? get_desc_short_from_xml_for_figure(key.name)
                                          : get_skillname_from_xml_for_skill(key.name);
}

Picture icon_of(const SearchKey& key) {
    if (key.name == "Level" || key.name == "Name") {
        return world().assets.picture(key.name == "Level" ? "icon_star" : "glyph_list");
    }
    // Rarity keys share one picture; `load_images` tells them apart by colour.
    if (key.group == SearchGroup::rarity) {
        return bundles().SkillIconsLoad("Rarity");
    }
    return bundles().SkillIconsLoad(key.group == SearchGroup::kind ? key.name + "W" : key.name);
}

} // namespace

// Tries each number of lines and keeps the largest scale. Six keys of side 100 with gap 4 in a
// room of 320 by 204: one line leaves (320 - 20) / 6 = 50 across, scale 0.5; two lines of three
// leave 104 across and 100 down, so the result is 3 columns at scale 1.
KeyLines fit_keys(int count, Vec2 room, float side, float gap) {
    KeyLines best{std::max(count, 1), 0};
    for (int lines = 1; lines <= std::max(count, 1); ++lines) {
        // Rounds up, as the last line may be short: 7 keys in 2 lines take 4 columns.
        const int columns = (count + lines - 1) / lines;
        const float across = (room.x - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns),
                    down = (room.y - static_cast<float>(lines - 1) * gap) / static_cast<float>(lines);
        // `side` in the minimum caps the scale at 1, and the strict comparison lets fewer lines
        // win a tie.
        if (const float scale = std::min({side, across, down}) / side; scale > best.scale) {
            best = {columns, scale};
        }
    }
    return best;
}

void TeamEditor_Inventar_Search::lay_out_keys() const {
    for (const char* name : group_rows) {
        const Object row = object()[name];
        const std::vector<Object> keys = row.children();
        if (keys.empty()) {
            continue;
        }
        Flow& flow = row.get<Flow>();
        const float side = keys.front().size().x;
        const KeyLines lines = fit_keys(static_cast<int>(keys.size()), row.size(), side, flow.gap.x);
        // A row that holds its keys at their size keeps them in one line from the left.
        if (lines.scale < 1) {
            flow.direction = Flow::Direction::grid;
            flow.columns = lines.columns;
            flow.justify = Flow::Justify::center;
        }
        for (const Object& key : keys) {
            key.set_scale(Vec3(lines.scale, lines.scale, 1));
        }
    }
}

void TeamEditor_Inventar_Search::open_close_filter() {
    // Must come before `set_active_filters`, whose `at` throws for a key without a button.
    if (buttons_.empty()) {
        load_images();
    }
    lay_out_keys();
    set_active_filters();
    object().set_active(!object().active());
}

void TeamEditor_Inventar_Search::add_filter(const std::string& key) {
    select_search_mode(modes(), key, search_rules(rules));
    set_active_filters();
}

void TeamEditor_Inventar_Search::reset_searching_modes() {
    modes().clear();
    set_active_filters();
}

void TeamEditor_Inventar_Search::start_inventar_edit() {
    object().hide();
    apply.call(object());
}

void TeamEditor_Inventar_Search::load_images() {
    // Counts rarity keys as they come, so their order in `search_keys()` decides the colours: the
    // first gets `rarity_color(1)`.
    int rarity = 0;
    for (const SearchKey& key : search_keys()) {
        const Object button = key_button.instantiate(object()[group_rows[static_cast<int>(key.group)]]);
        button.set_name("Searching_" + key.name);
        button["Icon"].set_picture(icon_of(key));
        if (key.group == SearchGroup::rarity) {
            button["Icon"].set_color(rarity_color(++rarity));
        }
        // The handler holds a reference to the key, so the list behind `search_keys()` must
        // outlive the button.
        button.get<Button>().on_click = [this, &key] { add_filter(key.name); };
        buttons_.emplace(key.name, button);
    }
}

void TeamEditor_Inventar_Search::set_active_filters() {
    std::string chosen;
    for (const SearchKey& key : search_keys()) {
        const bool active = std::ranges::count(modes(), key.name) > 0;
        buttons_.at(key.name)["Image"].set_active(active);
        if (active) {
            chosen += (chosen.empty() ? "" : ", ") + caption_of(key);
        }
    }
    // The buttons are pictures only, so the choice is spelled out below them.
    constexpr int text_all = 1018;
    constexpr size_t longest = 150;
    // Cut by letters rather than bytes, so that no multi-byte character is split: 151 letters
    // become 150 and an ellipsis, while 150 stay whole.
    const std::u32string letters = support::decode_utf8(chosen);
    if (letters.size() > longest) {
        chosen = support::encode_utf8(letters.substr(0, longest)) + "…";
    }
    object()["Text_chosen"].set_text(chosen.empty() ? tr(text_all) : chosen);
}

ENGINE_COMPONENT(TeamEditor_Inventar_Search, shared, rules, apply, key_button, open_close_filter,
                 reset_searching_modes, start_inventar_edit);

} // namespace client
