#include "client/core/screen.h"
#include "client/widgets/ufo.h"
#include "protocol/online.h"

namespace client {

namespace {

constexpr int text_search = 52;
constexpr float poll_interval = 5;

/// The window that shows while a search is on.
class Online_Search : public Component {
public:
    void start_online_search(std::string typ);

    /// The text keeps the dots that it has.
    void stop_dots() const { dots_.stop(); }

    Object SearchWindow, SearchUfo, txt_search;

private:
    Routine startSearchTextchange() {
        for (size_t dots = 3; SearchWindow.active(); dots = dots % 3 + 1) {
            txt_search.set_text(tr(text_search) + std::string(dots, '.'));
            co_await wait_seconds(1);
        }
    }

    Running dots_;
};

/// Asks the server for an opponent until there is one, or the player cancels.
class Online_SearchHandler : public Component {
public:
    /// A kind of match that the server does not offer asks nothing, and the window waits with its dots.
    void SearchOnlineGame(const std::string& typ) {
        polling_.stop();
        stopSearching = false;
        if (typ != protocol::match_kind::own_levels && typ != protocol::match_kind::equal_levels) {
            return;
        }
        polling_ = run(searchGame(fill(ApiLinks::SearchOnline, {{"TEAM", 1}, {"TYP", typ}})));
    }

    /// The withdrawal goes at once. A poll that is on its way still brings its reply, and a match opens.
    void CancleOnlineSearch() {
        stopSearching = true;
        sibling<Online_Search>().stop_dots();
        if (withdrawal_.done()) {
            withdrawal_ = run(stopSearchGame());
        }
    }

    Object SearchingWindow;

private:
    /// One request at a time, then a wait of 5 s; a cancelled search polls no more after its wait. A refused
    /// reply is told, and once the reason is read it is taken as it came; one without a status has nothing to
    /// go on with.
    Routine searchGame(std::string link) {
        for (;;) {
            const Reply reply = co_await ask_server_quietly(link);
            if (!reply.accepted()) {
                const Object box = show_message(reply.refusal());
                co_await wait_until([&] { return !box.active(); });
                if (reply->online.online_status.empty()) {
                    SearchingWindow.hide();
                    co_return;
                }
            }
            // Only the one word goes on searching.
            if (reply->online.online_status != protocol::still_searching) {
                open_battle(reply->online);
                co_return;
            }
            co_await wait_seconds(poll_interval);
            if (stopSearching) {
                co_return;
            }
        }
    }

    /// A refusal lets a poll whose wait is still running ask again at its end.
    Routine stopSearchGame() {
        const std::string link = fill(ApiLinks::StopsearchOnline);
        const Reply reply = co_await ask_server(link);
        if (accept(reply, holding::none)) {
            SearchingWindow.hide();
        } else {
            stopSearching = false;
        }
    }

    static void open_battle(const protocol::Online& match) {
        battle_load().save_onlineDetails(match.online_matchID, match.online_hostID,
                                         support::parse_int(match.online_hostProfil).value_or(0),
                                         support::parse_int(match.online_targetProfil).value_or(0),
                                         match.online_targetID);
        scenes().Jump_To_Battle_Scene();
    }

    Running polling_, withdrawal_;
    bool stopSearching = false;
};

void Online_Search::start_online_search(std::string typ) {
    draw_own_ufo(SearchUfo);
    SearchWindow.show();
    dots_.stop();
    dots_ = run(startSearchTextchange());
    sibling<Online_SearchHandler>().SearchOnlineGame(typ);
}

ENGINE_COMPONENT(Online_SearchHandler, SearchingWindow, CancleOnlineSearch);
ENGINE_COMPONENT(Online_Search, SearchWindow, SearchUfo, txt_search, start_online_search);

} // namespace

} // namespace client
