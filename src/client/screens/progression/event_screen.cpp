/*
 * Does the work common to the event screens and offers helpers that read numbers out of names. A
 * screen awaits getStatus first: an accepted reply leaves behind the link that show_event_info
 * opens later, and the screen passes the end day from that reply to DashbordTimer.
 */
#include "client/screens/progression/event_screen.h"

#include "client/widgets/ranking_list.h"

namespace client {

void EventScreen::on_frame() {
    btn_Fight->set_enabled(can_fight());
}

Task<Reply> EventScreen::getStatus(protocol::Endpoint request) {
    const std::string link = fill(request);
    const Reply reply = co_await ask_server(link);
    sibling<Common_SceneSwitchWall>().open_wall = true;
    if (accept(reply, holding::none)) {
        event_info_link_ = decoded(reply->eventdata.event_info);
    }
    co_return reply;
}

Routine EventScreen::DashbordTimer(std::string last_day) {
    const std::optional<support::UtcTime> end = support::parse_date_time(last_day + " 23:59:59");
    // The end day counts up to its last second. A date that cannot be read leaves the optional
    // empty, which compares as less than any time, so the loop does not run and is never
    // dereferenced empty.
    while (end > game().utc_now()) {
        event_end.set_text("END: " + support::format_days_countdown(*end - game().utc_now()));
        co_await wait_seconds(1);
    }
}

void EventScreen::show_eventHighscore() const {
    eventHighscore.show();
    eventHighscore.get<BattleDomeScore_ScrollerController>().load_Event_Ranking();
}

void EventScreen::show_event_info() const {
    game().open_web_address(in_own_language(event_info_link_));
}

std::optional<int> map_number(const std::string& background) {
    const std::vector<std::string> parts = support::split(background, '_');
    // The number is the third part, so a name such as "Arena_4", with two parts, gives nothing.
    return parts.size() < 3 ? std::nullopt : support::parse_int(parts[2]);
}

std::optional<int> card_named(const std::string& card_id) {
    const std::optional<int> id = support::parse_int(card_id);
    return id && std::to_string(*id) == card_id ? id : std::nullopt;
}

Picture arena_planet(int number) {
    return bundles().Load_Planet(fmt::format("Arena_Planet_{}", number));
}

} // namespace client
