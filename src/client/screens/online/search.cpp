#include "client/core/screen.h"
#include "client/widgets/ufo.h"

namespace client {

namespace {

constexpr int text_search = 52;
constexpr float poll_interval = 5;

/// Asks the server for an opponent until there is one, or the player cancels.
class Online_SearchHandler : public Component {
public:
    void SearchOnlineGame(const std::string& typ) {
        polling_.stop();
        polling_ = run(searchGame(fill(ApiLinks::SearchOnline, {{"TEAM", 1}, {"TYP", typ}})));
    }

    void CancleOnlineSearch() { stopSearching = true; }

    Object SearchingWindow;

private:
    /// One request at a time: a poll that is on its way may still bring a match, and must not be withdrawn.
    Routine searchGame(std::string link) {
        for (stopSearching = false;;) {
            const Reply reply = co_await ask_server_quietly(link);
            if (!accept(reply)) {
                break;
            }
            if (reply->online.online_matchID != 0) {
                open_battle(reply->online);
                co_return;
            }
            const double next_poll = world().time.steady + poll_interval;
            co_await wait_until([&] { return stopSearching || world().time.steady >= next_poll; });
            if (stopSearching) {
                const bool withdrawn = co_await stopSearchGame();
                if (withdrawn) {
                    break;
                }
            }
        }
        SearchingWindow.hide();
    }

    Task<bool> stopSearchGame() {
        const std::string link = fill(ApiLinks::StopsearchOnline);
        const Reply reply = co_await ask_server(link);
        stopSearching = false;
        co_return accept(reply);
    }

    static void open_battle(const protocol::Online& match) {
        battle_load().save_onlineDetails(match.online_matchID, match.online_hostID,
                                         support::parse_int(match.online_hostProfil).value_or(0),
                                         support::parse_int(match.online_targetProfil).value_or(0),
                                         match.online_targetID);
        scenes().Jump_To_Battle_Scene();
    }

    Running polling_;
    bool stopSearching = false;
};

/// The window that shows while a search is on.
class Online_Search : public Component {
public:
    void start_online_search(std::string typ) {
        draw_own_ufo(SearchUfo);
        SearchWindow.show();
        dots_.stop();
        dots_ = run(startSearchTextchange());
        sibling<Online_SearchHandler>().SearchOnlineGame(typ);
    }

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

ENGINE_COMPONENT(Online_SearchHandler, SearchingWindow, CancleOnlineSearch);
ENGINE_COMPONENT(Online_Search, SearchWindow, SearchUfo, txt_search, start_online_search);

} // namespace

} // namespace client
