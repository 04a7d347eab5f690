#include "client/screens/story/story_log.h"

#include "client/screens/story/speakers.h"

#include <algorithm>

namespace client {

namespace {

/// Card ids are matched as written: "07" is no card.
std::optional<int> card_id(const std::string& written) {
    const std::optional<int> id = support::parse_int(written);
    return id && std::to_string(*id) == written ? id : std::nullopt;
}

/// Whether the log lists that line: every line of an earlier view, and those of the view being played that
/// have been shown.
bool is_behind(const tables::LoggedLine& line, bool earlier_view, size_t lines_shown) {
    return !line.empty &&
           (earlier_view || std::ranges::any_of(line.ids, [&](int id) { return std::cmp_less_equal(id, lines_shown); }));
}

} // namespace

void StoryMissionLog_CellView::SetData(const StoryMissionLog_ScrollerData& data) const {
    log_text.set_text(data.player_text);
    const std::optional<int> card = card_id(data.player_id);
    log_player.set_picture(card ? portrait_of(*card) : Picture());
    log_name.set_text(data.player_name);
}

void StoryMissionLog_ScrollerController::load_data(const tables::Dialogue& dialogue, size_t view_playing,
                                                   size_t lines_shown) {
    const size_t language = std::ranges::find(tables::languages, user().User_language) - tables::languages.begin();
    std::vector<StoryMissionLog_ScrollerData> spoken;
    for (const tables::LoggedView& view : dialogue.log) {
        if (std::cmp_greater(view.number, view_playing)) {
            continue;
        }
        for (const tables::LoggedLine& line : view.lines) {
            if (!is_behind(line, std::cmp_less(view.number, view_playing), lines_shown)) {
                continue;
            }
            // What a line leaves out is the row's before it, also from the log's last opening.
            c_unit = line.unit.value_or(c_unit);
            if (language < line.text.size()) {
                c_text = line.text[language].value_or(c_text);
            }
            const std::optional<int> card = card_id(c_unit);
            if (const GameStart_Carddata_Info* info = card ? cards().Dic_cards().find(*card) : nullptr) {
                c_name = info->name;
            }
            spoken.push_back({c_name, c_unit, c_text});
        }
    }
    log_empty.set_active(spoken.empty());
    show(std::move(spoken));
    scroller->scroll_to(0);
}

ENGINE_COMPONENT(StoryMissionLog_CellView, log_text, log_player, log_name);
ENGINE_COMPONENT(StoryMissionLog_ScrollerController, scroller, log_empty);

} // namespace client
