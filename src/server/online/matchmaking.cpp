#include "protocol/online.h"
#include "server/account/userdata.h"
#include "server/core/call.h"
#include "server/online/match.h"

#include <utility>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int level_too_low = 3500;

/// The game polls every five seconds, so this allows for one poll that goes astray.
constexpr auto search_lapses_after = 12s;

/// A player who is waiting for an opponent.
struct Search {
    Seat seat;
    Army army;
    support::UtcTime polled_at;
};

/// By match kind. One search is enough for each, since the next to come is paired with it.
struct Waiting {
    std::map<std::string, Search> searches;
};

Search search_of_caller(Call& call, const std::string& kind) {
    require(kind == protocol::match_kind::own_levels || kind == protocol::match_kind::equal_levels,
            refusal::bad_request);
    require(call.account().level >= call.tables.league.min_level, level_too_low);
    Army army = army_of(call.account(), call.tables);
    if (kind == protocol::match_kind::equal_levels) {
        for (Soldier& soldier : army.soldiers) {
            soldier.unit.card_lvl = 1;
            soldier = enlist(soldier.unit, call.tables);
        }
    }
    fill_userdata(call);
    const std::string clan = std::exchange(call.reply.userdata, {}).clan_name;
    return {{call.user_id(), clan}, std::move(army), call.now};
}

/// The match that another player's search has made for the caller since their last poll.
std::optional<Match> news_for_caller(Call& call) {
    std::optional<Match> match = current_match(call);
    const bool is_news = match && !match->seat_of(call.user_id()).informed && !match->is_over() &&
                         call.now - match->paired_at <= search_lapses_after;
    return is_news ? match : std::nullopt;
}

/// Forgets the caller's search, and any that has lapsed.
void tidy(Call& call) {
    std::erase_if(call.memory<Waiting>().searches, [&](const auto& entry) {
        const Search& search = entry.second;
        return search.seat.user == call.user_id() || call.now - search.polled_at > search_lapses_after;
    });
}

std::optional<Match> pair_or_wait(Call& call) {
    const std::string& kind = call.text("TYP");
    Search own = search_of_caller(call, kind);
    leave_match(call);
    tidy(call);
    auto& searches = call.memory<Waiting>().searches;
    const auto other = searches.extract(kind);
    if (!other) {
        searches.emplace(kind, std::move(own));
        return std::nullopt;
    }
    // The newcomer hosts, and so has started the match by the time the other hears of it.
    Match match{.host = own.seat, .guest = other.mapped().seat, .record = {own.army, other.mapped().army}};
    open_match(call, match);
    return match;
}

void search(Call& call) {
    std::optional<Match> match = news_for_caller(call);
    if (!match) {
        match = pair_or_wait(call);
    }
    if (!match) {
        call.reply.online.online_status = protocol::still_searching;
        return;
    }
    match->seat_of(call.user_id()).informed = true;
    save_match(call, *match);
    call.reply.online = online_of(*match);
}

void stop_search(Call& call) {
    if (news_for_caller(call)) {
        leave_match(call);
    }
    tidy(call);
    call.reply.online.online_status = protocol::still_searching;
}

} // namespace

void add_matchmaking(Features& features) {
    features.on(ApiLinks::SearchOnline, search);
    features.on(ApiLinks::StopsearchOnline, stop_search);
}

} // namespace server
