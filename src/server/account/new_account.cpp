/*
 * Opens accounts. `open_account` checks the name, reserves it in the store, signs the new player
 * in and fills the account from the starter table, before the features add their part.
 * `is_fit_text` holds the rules for typed text.
 */
#include "server/account/new_account.h"

#include "server/account/belongings.h"
#include "server/account/refills.h"
#include "server/core/call.h"
#include "support/text.h"

#include <algorithm>

namespace server {
namespace {

constexpr int bad_name = 3020;
constexpr int name_taken = 3021;

constexpr int welcome_message = 1;

void equip(Account& account, const tables::Tables& tables) {
    const tables::Starter& starter = tables.starter;
    // Balances are set outright here, so this has to come before the starter items below, which
    // may add to them.
    account.gold = starter.gold;
    account.diamonds = starter.diamonds;
    account.runes = starter.runes;
    account.card_cap = starter.card_cap;
    account.avatar = starter.avatar;
    account.ufo = starter.ufo;
    account.ufos = {starter.ufo};
    // The cap depends on the level, which is still the default 1. Energy begins full, so no growth
    // is under way.
    account.energy = {energy_rule(account, tables).cap};
    account.arena_tickets = {starter.arena_tickets};
    account.inbox = {{.id = welcome_message, .typ = "admin"}};

    for (std::size_t index = 0; index < account.decks.size(); ++index) {
        account.decks[index].name = "Deck " + std::to_string(index + 1);
    }
    // The starter cards fill deck 1 from its first slot on, so their order in the table is the
    // slot order. There must be no more than 16; slots left over stay 0, which means empty.
    std::ranges::transform(starter.deck, account.deck(1).units.begin(), [&](const tables::DeckCard& card) {
        return give_card(account, tables, card.card_id, card.level).unit_id;
    });
    for (const int card_id : starter.spare_cards) {
        give_card(account, tables, card_id);
    }
    for (const tables::ItemStack& stack : starter.items) {
        give_item(account, tables, stack);
    }
}

} // namespace

bool is_fit_text(const std::string& text, int min_length, int max_length) {
    const std::u32string letters = support::decode_utf8(text);
    const int length = support::utf16_length(text);
    // Malformed text does not survive decoding and encoding again unchanged. The length counts
    // UTF-16 units, so a character beyond U+FFFF counts as two and three of them already reach a
    // minimum of 5.
    return length >= min_length && length <= max_length && support::encode_utf8(letters) == text &&
           std::ranges::none_of(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7f'; });
}

Account& open_account(Call& call, const std::string& name) {
    require(is_fit_text(name, 5, 25) && name.find(' ') == std::string::npos, bad_name);
    const std::optional<int> id = call.store.add_account(name);
    require(id, name_taken);
    // Signing in must come before `call.account()`, which is given no id.
    call.sign_in(*id);

    Account& account = call.account();
    account.id = *id;
    account.name = name;
    equip(account, call.tables);
    call.features.new_account(call, account);
    return account;
}

} // namespace server
