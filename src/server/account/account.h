#pragma once

#include "protocol/hub.h"
#include "protocol/userdata.h"
#include "server/account/progress.h"
#include "support/date_time.h"

#include <boost/describe/class.hpp>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

/// One owned copy of a card.
using Unit = protocol::PlayerObj;

/// A saved deck.
struct Deck {
    std::string name;
    /// Unit ids in the order of `tables::slot_kinds`; 0 is an empty slot.
    std::array<int, 16> units{};
};
BOOST_DESCRIBE_STRUCT(Deck, (), (name, units))

/// A stock that grows with time up to a cap. Endpoints change only `amount`, which may exceed the cap.
struct Refill {
    int amount = 0;
    /// When the next one began to grow; empty at or above the cap.
    std::optional<support::UtcTime> growing_since;
};
BOOST_DESCRIBE_STRUCT(Refill, (), (amount, growing_since))

/// The account's identities at the two sign-in providers, all hashed; empty when not linked.
struct Links {
    std::string email;
    std::string facebook;
    std::string apple;
};
BOOST_DESCRIBE_STRUCT(Links, (), (email, facebook, apple))

/// How far the player has come in the login calendar.
struct LoginCalendar {
    int days = 0; ///< Collected in this run.
    std::optional<support::UtcTime> last_gift;
};
BOOST_DESCRIBE_STRUCT(LoginCalendar, (), (days, last_gift))

/// A player's account, stored as one JSON document. A member that is added here and to the description below
/// needs no migration: older accounts read it at its default.
struct Account {
    int id = 0;
    std::string name;
    Links links;
    int avatar = 0; ///< A card id.
    int ufo = 0;
    std::set<int> ufos;
    int clan = 0;
    int clan_request = 0; ///< The clan that the player has asked to join.
    LoginCalendar calendar;
    int newest_news_read = 0;

    int level = 1;
    int experience = 0; ///< Since the last level.
    int gold = 0;
    int diamonds = 0;
    int runes = 0;
    int event_points = 0;
    Refill energy;
    Refill arena_tickets;
    std::map<int, int> items; ///< Counts by item id.

    std::vector<Unit> units;
    int last_unit_id = 0;
    int card_cap = 0;
    std::set<int> cards_ever_owned;
    std::array<Deck, 3> decks;
    int active_deck = 1;
    std::vector<protocol::Task> fusions;

    std::map<int, protocol::FinnishedStory> story; ///< By mission.
    Progress progress;
    int arena_rank = 1;
    std::optional<support::UtcTime> premium_until;
    std::set<int> offers_bought;
    std::map<int, int> box_steps; ///< Copies drawn from the collector's box, by card id.
    std::vector<protocol::Presents> inbox;
    protocol::UserStatistik statistics;

    /// Deck 1, 2 or 3.
    Deck& deck(int number) { return decks.at(static_cast<std::size_t>(number - 1)); }
    const Deck& deck(int number) const { return decks.at(static_cast<std::size_t>(number - 1)); }
};
// clang-format off
BOOST_DESCRIBE_STRUCT(Account, (), (
    id, name, links, avatar, ufo, ufos, clan, clan_request, calendar, newest_news_read, progress,
    level, experience, gold, diamonds, runes, event_points, energy, arena_tickets, items,
    units, last_unit_id, card_cap, cards_ever_owned, decks, active_deck, fusions,
    story, arena_rank, premium_until, offers_bought, box_steps, inbox,
    statistics))
// clang-format on

} // namespace server
