/*
 * Loads a ranking from the server and shows it as numbered lines, with the player's own line
 * apart. Each load gives getRanking a link and a ranking name; the whole reply is kept, and
 * set_rankinglist picks the named board from it. Because the reply stays, the arena's two lists
 * can be switched without another request.
 */
#include "client/widgets/ranking_list.h"

#include "rules/events.h"

namespace client {

namespace {

using protocol::Data;

// For the ranks 1, 2 and 3 in that order. The length also decides how many rows get a medal.
constexpr std::array medal_colors{0xFFC23C, 0xB8C4E0, 0xE08A4C};

/// One ranking within a reply.
struct Board {
    // Refers into the reply, so a Board must not outlive the reply it was made from.
    const std::vector<protocol::Highscore>& best;
    int own_rank, own_score;
};

/// Nothing for a name that no ranking has.
std::optional<Board> board_in(const Data& reply, const std::string& typ) {
    const auto& arena = reply.arenadata;
    const auto& event = reply.eventdata;
    const auto& online = reply.online;
    const std::map<std::string, Board> boards{
        {"dome", {arena.arena_highscore, arena.arena_userrank, arena.arena_userscore}},
        {"event", {arena.arena_eventhighscore, arena.arena_eventrank, arena.arena_eventscre}},
        {"timeevent", {event.event_highscore, event.event_userrank, event.event_userscore}},
        {"online", {online.online_highscore, online.online_userrank, online.online_userscore}}};
    const auto board = boards.find(typ);
    return board == boards.end() ? std::nullopt : std::optional(board->second);
}

/// Whether a reply has the section of that ranking at all: a reply leaves out the sections that it does not
/// fill.
bool brings(const Data& reply, const std::string& typ) {
    // A section equal to a default-built one counts as missing. "dome" and "event" share the
    // arena's section.
    return typ == "timeevent" ? reply.eventdata != protocol::EventData()
           : typ == "online"  ? reply.online != protocol::Online()
                              : reply.arenadata != protocol::Arenadata();
}

bool in_the_dome() {
    return user().ArenaRank == rules::dome_rank;
}

} // namespace

void BattleDomeScore_CellView::SetData(const BattleDomeScore_ScrollerData& row) const {
    txt_rank.set_text(fmt::format("#{}", row.rank));
    txt_name.set_text(row.username);
    txt_score.set_text(row.score);
    // The lower bound keeps rank 0 from reading before the array: rank 3 takes the last color,
    // while ranks 0 and 4 get no medal.
    medal.set_active(row.rank > 0 && row.rank <= std::ssize(medal_colors));
    if (medal.active()) {
        medal.set_color(Color::rgb(medal_colors[row.rank - 1]));
    }
}

void BattleDomeScore_ScrollerController::load_BattleDomeRanking() {
    run(getRanking(fill(ApiLinks::GetBattleDomeRanks), in_the_dome() ? "dome" : "event"));
}

void BattleDomeScore_ScrollerController::load_Event_Ranking() {
    run(getRanking(fill(ApiLinks::GetEventHighscore), "timeevent"));
}

void BattleDomeScore_ScrollerController::load_Online_Ranking() {
    run(getRanking(fill(ApiLinks::GetOnlineRanks), "online"));
}

Routine BattleDomeScore_ScrollerController::getRanking(std::string link, std::string typ) {
    const Reply reply = co_await ask_server(link);
    // A ranking is read whatever the reply says of its acceptance, once a refusal has been told; only a reply
    // without its section leaves the lists as they were.
    if (!accept(reply, holding::none) && !brings(reply.root().data, typ)) {
        co_return;
    }
    // Both members are set before the call, as set_rankinglist reads the stored reply and does
    // nothing until one is loaded.
    rankings_ = reply;
    loaded_ = true;
    set_rankinglist(typ);
}

void BattleDomeScore_ScrollerController::set_rankinglist(const std::string& typ) {
    if (!loaded_ || (typ == "dome" && !in_the_dome())) {
        return;
    }
    const std::optional<Board> found = board_in(rankings_.root().data, typ);
    if (!found) {
        return;
    }
    const Board& board = *found;
    std::vector<BattleDomeScore_ScrollerData> lines;
    // Ranks are counted from the order of the reply, so two equal scores still get different
    // numbers.
    for (int rank = 0; const auto& [name, score] : board.best) {
        lines.push_back({++rank, decoded(name), score});
    }
    nobody_yet.set_active(lines.empty());
    show(std::move(lines));
    scroller->jump_to(0);
    // The own rank comes from the reply and is not searched in the lines, so a player who is not
    // among them has a line too.
    own_line->SetData({board.own_rank, user().Nickname, std::to_string(board.own_score)});
}

ENGINE_COMPONENT(BattleDomeScore_CellView, txt_rank, txt_name, txt_score, medal);
ENGINE_COMPONENT(BattleDomeScore_ScrollerController, scroller, own_line, nobody_yet, load_BattleDomeRanking,
                 load_Event_Ranking, load_Online_Ranking);

} // namespace client
