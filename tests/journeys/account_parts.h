/*
 * Breaks the account down into parts that a test can take over from a reply one at a time. Each
 * part pairs a Holdings value with a function that copies just that part between two records.
 * held() writes the client's present state as such a record, and unlike_the_client() moves a
 * record's values away from it, so a test can mix the two and compare the outcome. All records use
 * the form of a reply, in which deck names are Base64.
 */
#pragma once

#include "journeys/harness/player.h"
#include "support/crypto.h"

// The account as replies write it, for the journeys that check what a screen takes over from a reply.
namespace journey::intake {

/// One part of the account, as a reply writes it.
struct Part {
    const char* name;
    Holdings holding;
    // Writes this part alone and leaves the rest of the target as it was, so parts can be copied
    // in any order and combination.
    std::function<void(protocol::Userdata& to, const protocol::Userdata& from)> copy;
};

inline std::vector<Part> parts() {
    std::vector<Part> all{
        {"gold", holding::gold, [](auto& to, const auto& from) { to.user_gold = from.user_gold; }},
        {"diamonds", holding::diamonds,
         [](auto& to, const auto& from) { to.user_diamand = from.user_diamand; }},
        {"runes", holding::runes, [](auto& to, const auto& from) { to.user_rune = from.user_rune; }},
        {"event points", holding::event_points,
         [](auto& to, const auto& from) { to.user_eventpoints = from.user_eventpoints; }},
        {"energy", holding::energy, [](auto& to, const auto& from) { to.user_battery = from.user_battery; }},
        {"tickets", holding::tickets,
         [](auto& to, const auto& from) { to.user_arena_energy = from.user_arena_energy; }},
        {"level", holding::level, [](auto& to, const auto& from) { to.user_lvl = from.user_lvl; }},
        {"arena rank", holding::arena_rank,
         [](auto& to, const auto& from) { to.user_arena_rank = from.user_arena_rank; }},
        {"cards", holding::cards,
         [](auto& to, const auto& from) { to.user_player_inventory = from.user_player_inventory; }},
        {"card archive", holding::card_archive,
         [](auto& to, const auto& from) { to.user_player_archiv = from.user_player_archiv; }},
        {"card cap", holding::card_cap,
         [](auto& to, const auto& from) { to.user_playercap = from.user_playercap; }},
        {"items", holding::items,
         [](auto& to, const auto& from) { to.user_item_inventory = from.user_item_inventory; }},
        {"fusions", holding::fusions, [](auto& to, const auto& from) { to.user_task = from.user_task; }},
        {"active deck", holding::active_deck,
         [](auto& to, const auto& from) { to.user_team_selected = from.user_team_selected; }},
    };
    for (const int number : {1, 2, 3}) {
        // The name is a bare pointer, hence the literals: a string put together here would be gone
        // after this pass of the loop. The number is captured by value for the same reason.
        all.push_back({number == 1   ? "deck 1"
                       : number == 2 ? "deck 2"
                                     : "deck 3",
                       holding::deck(number),
                       [number](auto& to, const auto& from) { to.team(number) = from.team(number); }});
    }
    return all;
}

/// What the client holds, written as a reply writes it.
inline protocol::Userdata held() {
    const GameStart_UserInit& state = user();
    protocol::Userdata account;
    account.user_gold = state.Gold;
    account.user_diamand = state.Diamand;
    account.user_rune = state.Rune;
    account.user_eventpoints = state.User_eventpoints;
    account.user_battery = state.Battery;
    account.user_arena_energy = state.User_arena_energy;
    account.user_lvl = state.Userlvl;
    account.user_arena_rank = state.ArenaRank;
    account.user_player_inventory = state.Player_inventory;
    account.user_player_archiv = state.Player_archiv;
    account.user_playercap = state.User_playercap;
    account.user_item_inventory = state.User_item_inventory;
    account.user_task = state.Usertasks;
    account.user_team_selected = state.Team_selected;
    for (const int number : {1, 2, 3}) {
        account.team(number) = state.team(number);
        // The client holds the name as plain text. The line above has copied it that way with the
        // deck, so it is replaced by its encoded form; otherwise a comparison with a reply would
        // fail on the name alone.
        account.team(number).Name = support::base64_encode(state.team(number).Name);
    }
    return account;
}

/// Makes every part of the account in a reply unlike what the client holds.
inline void unlike_the_client(protocol::Userdata& account) {
    // The amounts grow by different numbers, so a value that lands in the wrong field does not
    // pass for the right one.
    account.user_gold += 1001;
    account.user_diamand += 102;
    account.user_rune += 103;
    account.user_eventpoints += 104;
    account.user_battery += 5;
    account.user_arena_energy += 6;
    account.user_lvl += 1;
    // Always another rank, and within 1 to 16: 5 becomes 6, 16 becomes 1.
    account.user_arena_rank = account.user_arena_rank % 16 + 1;
    account.user_playercap += 7;
    // One entry more is enough to tell the lists apart, and the entries already there stay valid.
    account.user_player_inventory.push_back({.unit_id = 999999, .card_id = 13, .card_lvl = 2, .rarity = 1});
    account.user_player_archiv.push_back({"77"});
    account.user_item_inventory.push_back({15, 9});
    // Worked out from the client's deck and not from the account's, so the two differ even if the
    // account had another one selected: 1 becomes 2, 3 becomes 1.
    account.user_team_selected = held().user_team_selected % 3 + 1;
    for (const int number : {1, 2, 3}) {
        // Only the name changes; the rest of the deck stays as the account has it.
        account.team(number).Name = support::base64_encode("Elsewhere " + std::to_string(number));
    }
}

} // namespace journey::intake
