#pragma once

#include "server/account/account.h"
#include "server/core/features.h"
#include "tables/tables.h"

namespace server {

/// Takes a price from a balance, or refuses with that text: `pay(account.gold, 50,
/// refusal::not_enough_gold)`.
void pay(int& balance, int price, int refusal_text);

/// Adds to a balance, which stops short of overflowing the protocol's 32 bits.
void credit(int& balance, int amount);

/// Pays energy and reports the deed "energy".
void spend_energy(Call& call, Account& account, int amount);

/// Gold, diamonds and runes go to their balances, all other items into the inventory.
void give_item(Account& account, const tables::Tables& tables, tables::ItemStack stack);
/// Refuses when there are too few.
void take_item(Account& account, tables::ItemStack stack);

/// Adds a new copy of a card, whatever the card cap says.
Unit give_card(Account& account, const tables::Tables& tables, int card_id, int level = 1);

/// Null when the account does not own the unit.
const Unit* find_unit(const Account& account, int unit_id);
/// Refuses a unit that the account does not own.
Unit& owned_unit(Account& account, int unit_id);

/// Credits exactly what the rewards say and returns the levels reached. Trophies and arena, stage and
/// idle points are left to the feature that hands them out.
std::vector<protocol::LevelUp> grant(Account& account, const tables::Tables& tables,
                                     const RewardList& rewards);

/// Raises the rewards of one kind, for a bonus.
void raise_rewards(RewardList& rewards, std::string_view reward_kind, int percent);

/// Grants what a battle earned, raised by the player's bonuses, and gives it as the reply lists it.
protocol::Rewards grant_battle_rewards(Call& call, Account& account, RewardList rewards);

} // namespace server
