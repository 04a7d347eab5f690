#include "client/screens/story/story_log.h"

#include "client/screens/story/speakers.h"

namespace client {

void StoryMissionLog_CellView::SetData(const StoryMissionLog_ScrollerData& data) const {
    log_text.set_text(data.player_text);
    log_player.set_picture(portrait_of(data.player_id));
    log_name.set_text(data.player_name);
}

void StoryMissionLog_ScrollerController::load_data(const tables::Dialogue& dialogue, size_t views_complete,
                                                   size_t lines_shown) {
    std::vector<StoryMissionLog_ScrollerData> spoken;
    for (size_t view = 0; view <= views_complete && view < dialogue.views.size(); ++view) {
        const std::span lines(dialogue.views[view].lines);
        for (const tables::DialogueLine& line : view < views_complete ? lines : lines.first(lines_shown)) {
            spoken.push_back({line.unit == 0 ? "" : cards().card(line.unit).name, line.unit, tr(line.text)});
        }
    }
    log_empty.set_active(spoken.empty());
    show(std::move(spoken));
    scroller->scroll_to(0);
}

ENGINE_COMPONENT(StoryMissionLog_CellView, log_text, log_player, log_name);
ENGINE_COMPONENT(StoryMissionLog_ScrollerController, scroller, log_empty);

} // namespace client
