/*
 * Moves everything that an account can own or spend: balances, items, cards and experience. Prices
 * go through `pay` and gains through `credit`, which keep balances within their bounds. `grant`
 * spreads a list of rewards over these helpers, and `grant_battle_rewards` first lets the features
 * adjust that list. Level-ups may hand out items of their own on the way.
 */
#include "server/account/belongings.h"

#include "rules/bonuses.h"
#include "server/core/call.h"

#include <algorithm>

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr std::int64_t max_balance = 2'000'000'000;

// Adds the amount, then climbs as many levels as it pays for and carries the rest over. If levels
// 1 and 2 cost 100 and 200, a level 1 player with 90 who gains 250 has 340, pays 100 and then 200,
// and stands at level 3 with 40.
void gain_experience(Account& account, const tables::Tables& tables, int amount,
                     std::vector<protocol::LevelUp>& reached) {
    const tables::PlayerLevels& levels = tables.playerlevel;
    credit(account.experience, amount);
    // Looking for the next level first ends the climb at the top of the table.
    while (levels.contains(account.level + 1) && account.experience >= levels.at(account.level).uexp) {
        account.experience -= levels.at(account.level).uexp;
        const tables::PlayerLevel& level = levels.at(++account.level);
        if (level.item != 0) {
            give_item(account, tables, {level.item, level.itemV});
        }
        reached.push_back(
            {level.uexp, level.max_eng, account.experience, level.item, level.itemV, level.lvl});
    }
    // At the top level the bar stays full.
    account.experience = std::min(account.experience, levels.at(account.level).uexp);
}

} // namespace

void pay(int& balance, int price, int refusal_text) {
    // A negative price would add to the balance: 10 less -5 is 15.
    require(price >= 0, refusal::bad_request);
    require(balance >= price, refusal_text);
    balance -= price;
}

void credit(int& balance, int amount) {
    // The sum is taken in 64 bits, since two large ints could overflow before the cap applies.
    // 1,999,999,990 plus 20 becomes 2,000,000,000.
    balance = static_cast<int>(std::min(std::int64_t{balance} + amount, max_balance));
}

void spend_energy(Call& call, Account& account, int amount) {
    // Paying comes first, so a refused payment reports no deed. Only the amount changes; the next
    // `settle` starts the growth if the stock fell below its cap.
    pay(account.energy.amount, amount, refusal::not_enough_energy);
    call.happened(account, {.what = "energy", .count = amount});
}

void give_item(Account& account, const tables::Tables& tables, tables::ItemStack stack) {
    switch (tables.items.at(stack.id).effect) {
        case tables::ItemEffect::Gold:
            return credit(account.gold, stack.value);
        case tables::ItemEffect::Diamonds:
            return credit(account.diamonds, stack.value);
        case tables::ItemEffect::Runes:
            return credit(account.runes, stack.value);
        default:
            return credit(account.items[stack.id], stack.value);
    }
}

void take_item(Account& account, tables::ItemStack stack) {
    pay(account.items[stack.id], stack.value, refusal::not_enough_items);
    // An item that is used up leaves the map, so the inventory sent to the player has no entry
    // with a count of 0 from here.
    if (account.items[stack.id] == 0) {
        account.items.erase(stack.id);
    }
}

Unit give_card(Account& account, const tables::Tables& tables, int card_id, int level) {
    const int rarity = tables.cards.at(card_id).rarity;
    account.cards_ever_owned.insert(card_id);
    // The counter is raised before use, so ids start at 1 and 0 stays free for an empty deck slot.
    // The caller gets a copy, which later additions to `units` cannot invalidate.
    return account.units.emplace_back(Unit{++account.last_unit_id, card_id, level, rarity});
}

const Unit* find_unit(const Account& account, int unit_id) {
    const auto unit = std::ranges::find(account.units, unit_id, &Unit::unit_id);
    return unit == account.units.end() ? nullptr : &*unit;
}

// The reference points into `account.units`; do not keep it across `give_card`, which may move the
// units in memory.
Unit& owned_unit(Account& account, int unit_id) {
    const auto unit = std::ranges::find(account.units, unit_id, &Unit::unit_id);
    require(unit != account.units.end(), refusal::unknown_unit);
    return *unit;
}

std::vector<protocol::LevelUp> grant(Account& account, const tables::Tables& tables,
                                     const RewardList& rewards) {
    std::vector<protocol::LevelUp> reached;
    for (const auto& [typ, id, value] : rewards) {
        if (typ == kind::coin) {
            credit(account.gold, value);
        } else if (typ == kind::diamond) {
            credit(account.diamonds, value);
        } else if (typ == kind::event_points) {
            credit(account.event_points, value);
        } else if (typ == kind::item) {
            give_item(account, tables, {id, value});
        } else if (typ == kind::experience) {
            gain_experience(account, tables, value, reached);
        } else if (typ == kind::arena_rank) {
            // One rank for each such entry; its value is not read.
            ++account.arena_rank;
        }
    }
    return reached;
}

void raise_rewards(RewardList& rewards, std::string_view reward_kind, int percent) {
    for (protocol::Reward& reward : rewards) {
        if (reward.typ == reward_kind) {
            reward.value = rules::raised(reward.value, percent);
        }
    }
}

protocol::Rewards grant_battle_rewards(Call& call, Account& account, RewardList rewards) {
    call.features.battle_rewards(call, account, rewards);
    // Runs after the bonuses, so that they are counted in. A rank reward stays even at 0, because
    // `grant` ignores its value.
    std::erase_if(rewards, [](const protocol::Reward& reward) {
        return reward.value == 0 && reward.typ != kind::arena_rank;
    });
    // Must come before the list is moved into the reply.
    std::vector<protocol::LevelUp> reached = grant(account, call.tables, rewards);
    return {.items = std::move(rewards), .levelup = std::move(reached)};
}

} // namespace server
