/*
 * Grants ufos by account level, lets the player choose one with an avatar, and applies the chosen
 * one's bonus to battles against the computer. `raises_stats` splits the bonuses: such a ufo acts
 * on the army before the battle, and any other on the rewards after it.
 */
#include "server/account/belongings.h"
#include "server/battle/army.h"
#include "server/core/call.h"

namespace server {
namespace {

constexpr int ufo_not_owned = 3403;
constexpr int avatar_not_owned = 3404;

void hand_over_earned_ufos(Call& call) {
    Account& account = call.account();
    for (const tables::Ufo& ufo : call.tables.ufos) {
        if (account.level >= ufo.level) {
            account.ufos.insert(ufo.id);
        }
    }
}

void choose_ufo_and_avatar(Call& call) {
    Account& account = call.account();
    // The choice is stored before it is checked, so both checks rely on a refusal undoing the
    // change.
    account.ufo = call.number("UFO");
    account.avatar = call.number("PLAYER");
    require(account.ufos.contains(account.ufo), ufo_not_owned);
    require(account.cards_ever_owned.contains(account.avatar), avatar_not_owned);
}

void strengthen_army(Call& call, const Account& account, Army& army) {
    // Maps the effect's name in the table to the field it raises; `at` throws for a name that
    // isn't listed here.
    static const std::map<std::string, int Soldier::*> stats{
        {"Attack", &Soldier::attack}, {"Health", &Soldier::health}, {"Energy", &Soldier::energy}};
    const tables::Ufo& ufo = call.tables.ufos.at(account.ufo);
    for (Soldier& soldier : army.soldiers) {
        if (ufo.raises_stats() && call.tables.cards.at(soldier.unit.card_id).race == ufo.target) {
            soldier.*stats.at(ufo.effect) += ufo.value;
        }
    }
}

void raise_spoils(Call& call, const Account& account, RewardList& rewards) {
    namespace kind = protocol::reward_kind;
    const tables::Ufo& ufo = call.tables.ufos.at(account.ufo);
    if (!ufo.raises_stats()) {
        // Any effect other than "GOLD" raises experience.
        raise_rewards(rewards, ufo.effect == "GOLD" ? kind::coin : kind::experience, ufo.value);
    }
}

} // namespace

void add_ufos(Features& features) {
    features.on(ApiLinks::SaveSettings, choose_ufo_and_avatar);
    features.profile.add(hand_over_earned_ufos);
    features.hub_status.add(hand_over_earned_ufos);
    features.own_army.add(strengthen_army);
    features.battle_rewards.add(raise_spoils);
}

} // namespace server
