/*
 * Edits the numbered decks of the signed-in account. Each endpoint finds its deck through
 * `deck_number`, which refuses numbers outside the account's range, then changes the slots, the
 * name or the active deck in place. Slots hold unit ids, with 0 for an empty one, and their
 * position decides which kind of card they take. Deck 1 can't be emptied, because it is what
 * becomes active when the active deck is cleared.
 */
#include <algorithm>
#include <set>

#include "protocol/request_bodies.h"
#include "server/account/belongings.h"
#include "server/account/new_account.h"
#include "server/core/call.h"
#include "server/core/number_list.h"
#include "support/crypto.h"
#include "support/text.h"

namespace server {
namespace {

constexpr int cannot_activate = 3150;
constexpr int wrong_kind = 3151;
constexpr int first_deck_stays = 3152;
constexpr int bad_deck_name = 3153;

constexpr int longest_name = 8;
constexpr int empty_slot = 0;

// Deck numbers count from 1, so with five decks 0 and 6 are both refused.
int deck_number(Call& call) {
    const int number = call.number("DeckId");
    require(number >= 1 && number <= std::ssize(call.account().decks), refusal::bad_request);
    return number;
}

Deck& requested_deck(Call& call) {
    return call.account().deck(deck_number(call));
}

bool is_complete(const Deck& deck) {
    return std::ranges::count(deck.units, empty_slot) == 0;
}

bool fits(const Unit& unit, std::size_t slot, const tables::Tables& tables) {
    return tables.cards.at(unit.card_id).type == tables::slot_kinds[slot];
}

/// A unit that is in the deck already changes places with whatever the slot holds.
void set_deck_unit(Call& call) {
    // Moving unit 5 to place 2 of a deck 5, 7 first turns the 5 into 7 and then writes 5 into the
    // second slot, giving 7, 5. A unit from outside the deck matches nothing in the replacement,
    // so the displaced unit just leaves. Only the moved unit needs the kind check: if it already
    // stood in the deck, both slots are of its kind.
    Deck& deck = requested_deck(call);
    const int place = call.number("TO");
    require(place >= 1 && place <= std::ssize(deck.units), refusal::bad_request);
    const auto slot = static_cast<std::size_t>(place - 1);
    const Unit& unit = owned_unit(call.account(), call.number("FROM"));
    require(fits(unit, slot, call.tables), wrong_kind);
    const int displaced = deck.units[slot];
    std::ranges::replace(deck.units, unit.unit_id, displaced);
    deck.units[slot] = unit.unit_id;
}

void set_deck_units(Call& call) {
    Account& account = call.account();
    const int number = deck_number(call);
    Deck& deck = account.deck(number);
    const std::vector<int> ids = number_list(call, "CardArray");
    require(ids.size() == deck.units.size(), refusal::bad_request);

    std::set<int> placed;
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        if (ids[slot] != empty_slot) {
            // Empty slots may repeat, but a second appearance of the same unit id fails to insert
            // and is refused.
            require(placed.insert(ids[slot]).second, refusal::bad_request);
            require(fits(owned_unit(account, ids[slot]), slot, call.tables), wrong_kind);
        }
        deck.units[slot] = ids[slot];
    }
    // This check comes after the slots are written and relies on the refusal to undo them. Gaps
    // are accepted only in a deck that is neither the first nor the active one.
    require(is_complete(deck) || (number != 1 && number != account.active_deck), refusal::incomplete_deck);
}

void set_deck_empty(Call& call) {
    Account& account = call.account();
    const int number = deck_number(call);
    require(number != 1, first_deck_stays);
    account.deck(number).units.fill(empty_slot);
    if (account.active_deck == number) {
        account.active_deck = 1;
    }
}

void set_active_deck(Call& call) {
    require(is_complete(requested_deck(call)), cannot_activate);
    call.account().active_deck = deck_number(call);
}

void set_deck_name(Call& call) {
    const std::optional<std::string> name =
        support::base64_decode(call.body<protocol::DeckNameBody>().deck_name);
    // The length limit applies to the decoded name, not to the longer base64 text that was sent.
    require(name && is_fit_text(*name, 1, longest_name), bad_deck_name);
    requested_deck(call).name = *name;
}

/// Gives each slot the strongest unit of its kind that is left: the one that deals most before it falls.
void set_auto_deck(Call& call) {
    Deck& deck = requested_deck(call);
    // A copy, so that erasing a placed unit leaves the account's own list alone and keeps the unit
    // out of later slots.
    std::vector<Unit> left = call.account().units;
    // Attack 30 with health 100 scores 3000 and goes before attack 50 with health 40, which scores
    // 2000. Equal scores keep the account's order.
    std::ranges::stable_sort(left, std::greater(), [&](const Unit& unit) {
        const auto& stats = call.tables.cards.at(unit.card_id).upgrades.at(unit.card_lvl);
        return stats.attack * stats.health;
    });
    deck.units.fill(empty_slot);
    for (std::size_t slot = 0; slot < deck.units.size(); ++slot) {
        const auto best =
            std::ranges::find_if(left, [&](const Unit& unit) { return fits(unit, slot, call.tables); });
        // With no fitting unit left, the slot stays empty.
        if (best != left.end()) {
            deck.units[slot] = best->unit_id;
            left.erase(best);
        }
    }
}

} // namespace

void add_decks(Features& features) {
    features.on(ApiLinks::SetDeckUnit, set_deck_unit);
    features.on(ApiLinks::SetDeckUnits, set_deck_units);
    features.on(ApiLinks::SetDeckEmpty, set_deck_empty);
    features.on(ApiLinks::SetActiveDeck, set_active_deck);
    features.on(ApiLinks::SetDeckName, set_deck_name);
    features.on(ApiLinks::SetAutoDeck, set_auto_deck);
}

} // namespace server
