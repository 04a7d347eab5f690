// Two equal cards at the top of a tier become one of the next, in one of two timed slots.

#include <cmath>

#include "rules/card_levels.h"
#include "server/account/belongings.h"
#include "server/cards/collection.h"
#include "server/core/call.h"

namespace server {

namespace {

constexpr int slot_is_busy = 3202;
constexpr int slot_is_empty = 3203;
constexpr int cards_do_not_fuse = 3204;
constexpr int fusion_still_runs = 3205;

constexpr int seconds_per_diamond = 180;

double seconds_now(const Call& call) {
    return static_cast<double>(call.now.time_since_epoch().count());
}

auto find_fusion(Call& call) {
    const int slot = call.number("TASK_ID");
    require(slot == 1 || slot == 2, refusal::bad_request);
    return std::ranges::find(call.account().fusions, slot, &protocol::Task::task_id);
}

protocol::Task requested_fusion(Call& call) {
    const auto fusion = find_fusion(call);
    require(fusion != call.account().fusions.end(), slot_is_empty);
    return *fusion;
}

/// It only ever falls, so nobody pays more than they were shown.
int price_of_finishing(Call& call) {
    const double left = std::max(requested_fusion(call).task_end - seconds_now(call), 0.0);
    return static_cast<int>(std::ceil(left / seconds_per_diamond));
}

void deliver(Call& call) {
    const protocol::Task fusion = requested_fusion(call);
    Account& account = call.account();
    std::erase(account.fusions, fusion);
    give_card(account, call.tables, fusion.task_p1.card_id, fusion.task_p1.card_lvl + 1);
    call.happened(account, {"fusion"});
}

void start_fusion(Call& call) {
    Account& account = call.account();
    require(find_fusion(call) == account.fusions.end(), slot_is_busy);
    const Unit first = take_spare_unit(account, call.number("FUSION_ID1"));
    const Unit second = take_spare_unit(account, call.number("FUSION_ID2"));
    require(first.card_id == second.card_id && first.card_lvl == second.card_lvl &&
                rules::checkFusion(first.card_lvl, first.rarity),
            cards_do_not_fuse);
    const int minutes = call.tables.levels.at(first.rarity, first.card_lvl + 1).prestige_time;
    account.fusions.push_back({call.number("TASK_ID"), seconds_now(call) + 60 * minutes, first, second});
}

void end_fusion(Call& call) {
    require(price_of_finishing(call) == 0, fusion_still_runs);
    deliver(call);
}

void get_fusion_price(Call& call) {
    call.reply.fusion.fusion_price = price_of_finishing(call);
}

void buy_fusion_speedup(Call& call) {
    pay(call.account().diamonds, price_of_finishing(call), refusal::not_enough_diamonds);
    deliver(call);
}

} // namespace

void add_fusions(Features& features) {
    features.on(ApiLinks::StartFusion, start_fusion);
    features.on(ApiLinks::EndFusion, end_fusion);
    features.on(ApiLinks::GetFusionPrice, get_fusion_price);
    features.on(ApiLinks::BuyFusionsSpeedUp, buy_fusion_speedup);
}

} // namespace server
