/*
 * Writes the signed-in player's account into the reply in the form the client expects.
 * `fill_userdata` first brings the refills up to date, then has profile, balances and collections
 * copied, and lets the features have the last word. The lists are appended to, so the filling is
 * meant for a reply whose lists are still empty.
 */
#include "server/account/userdata.h"

#include "server/account/belongings.h"
#include "server/account/refills.h"
#include "server/battle/army.h"
#include "server/core/call.h"
#include "support/crypto.h"

#include <algorithm>

namespace server {
namespace {

/// Up to this level the classic hub offers its tutorial.
constexpr int last_beginner_level = 10;

/// The skills of a deck's cards, the most frequent first.
std::vector<protocol::TeamSkill> leading_skills(const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    // The map hands the skills over in alphabetical order, and the stable sort keeps that order
    // among equal counts. Bow 2, Heal 3 and Poison 2 become Heal, Bow, Poison.
    std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    std::vector<protocol::TeamSkill> skills;
    for (const auto& [type, count] : sorted) {
        skills.push_back({type, std::to_string(count)});
    }
    return skills;
}

// Describes one deck: its cards by slot, their summed values and its leading skills. The values
// come from `enlist`, so the totals match the soldiers made from these units.
protocol::TeamInfo team_info(const Account& account, const Deck& deck, const tables::Tables& tables) {
    protocol::TeamInfo info{.Name = support::base64_encode(deck.name)};
    std::map<std::string, int> skill_counts;
    for (const int slot : protocol::Team::numbers()) {
        // Slots are numbered from 1, the array from 0. No unit is found for an empty slot, whose
        // id is 0, or for a unit that the account does not own; both are left out of the team and
        // its totals.
        const Unit* unit = find_unit(account, deck.units[static_cast<std::size_t>(slot - 1)]);
        if (unit == nullptr) {
            continue;
        }
        const Soldier soldier = enlist(*unit, tables);
        info.Team[slot] = card_snapshot(soldier, tables);
        info.TeamValue.Attack += soldier.attack;
        info.TeamValue.Health += soldier.health;
        info.TeamValue.Energy += soldier.energy;
        // Counts the skills that the card has at the unit's present level, not all that it may
        // gain later.
        for (const auto& skill : tables.cards.at(unit->card_id).upgrades.at(unit->card_lvl).skills) {
            ++skill_counts[skill.type];
        }
    }
    info.TeamSkill = leading_skills(skill_counts);
    return info;
}

void fill_profile(protocol::Userdata& user, const Account& account, const tables::Tables& tables) {
    user.user_id = std::to_string(account.id);
    user.user_nickname = support::base64_encode(account.name);
    user.user_email = account.links.email;
    user.user_fbid = account.links.facebook;
    user.user_apple = account.links.apple;
    user.user_profil = std::to_string(account.avatar);
    user.user_ufo = account.ufo;
    user.user_lvl = account.level;
    user.user_exp = account.experience;
    user.user_uexp = tables.playerlevel.at(account.level).uexp;
    // True up to and including level 10, false from 11 on.
    user.user_gametutorial = account.level <= last_beginner_level;
    user.user_arena_rank = account.arena_rank;
    user.user_player_presents = account.inbox;
    for (const auto& [mission, won] : account.story) {
        user.user_story_finnished.push_back({mission, won});
    }
}

// Expects settled refills, since the times at which energy and tickets are full are worked out
// from the stored start of growth. For a full stock that time lies one period in the past.
void fill_balances(protocol::Userdata& user, const Account& account, const tables::Tables& tables,
                   support::UtcTime now) {
    const RefillRule energy = energy_rule(account, tables);
    user.user_gold = account.gold;
    user.user_diamand = account.diamonds;
    user.user_rune = account.runes;
    user.user_eventpoints = account.event_points;
    user.user_battery = account.energy.amount;
    user.user_battery_max = energy.cap;
    user.user_battery_task = support::format_date_time(full_at(account.energy, energy, now));
    user.user_arena_energy = account.arena_tickets.amount;
    user.user_arena_task = support::format_date_time(full_at(account.arena_tickets, arena_ticket_rule, now));
    // An empty optional compares as less than any time, so an account that never had premium takes
    // the second branch and the value is read only when there is one.
    user.user_premium = account.premium_until > now ? support::format_date_time(*account.premium_until)
                                                    : std::string(support::no_date_time);
}

void fill_collections(protocol::Userdata& user, const Account& account, const tables::Tables& tables) {
    user.user_player_inventory = account.units;
    user.user_playercap = account.card_cap;
    user.user_task = account.fusions;
    user.user_team_selected = account.active_deck;
    // `Account::deck` takes the numbers 1 to 3, not array positions.
    for (const int number : {1, 2, 3}) {
        user.team(number) = team_info(account, account.deck(number), tables);
    }
    for (const auto& [id, count] : account.items) {
        user.user_item_inventory.push_back({id, count});
    }
    for (const int card_id : account.cards_ever_owned) {
        user.user_player_archiv.push_back({std::to_string(card_id)});
    }
    for (const int ufo : account.ufos) {
        user.user_ufo_archiv.push_back({ufo});
    }
    for (const int offer : account.offers_bought) {
        user.user_shop_buyed.push_back({offer});
    }
}

} // namespace

void fill_userdata(Call& call) {
    Account& account = call.account();
    // Changes the account itself, not just the reply, and must stay ahead of `fill_balances`.
    settle_refills(account, call.tables, call.now);
    fill_profile(call.reply.userdata, account, call.tables);
    fill_balances(call.reply.userdata, account, call.tables, call.now);
    fill_collections(call.reply.userdata, account, call.tables);
    // Runs last, so a feature finds the user data filled in and can add to it or replace parts.
    call.features.userdata(call);
}

} // namespace server
