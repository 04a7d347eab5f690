/*
 * Keeps a daily ad level for each account and turns it into a percentage on the coins and
 * experience of battle rewards. The level lives in the day's progress, so it starts over with each
 * UTC day; raising it answers with the new status, which profile and hub replies carry too.
 */
#include "rules/events.h"
#include "server/account/belongings.h"
#include "server/progression/periods.h"

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr int all_videos_watched = 3320;

void show_ad_level(Call& call) {
    const DayProgress& day = today(call, call.account());
    call.reply.ad_data = {day.ad_level, support::format_date_time(start_of(day.day + 1))};
    call.reply.activities.activities_ads = day.ad_level < rules::ad_tiers;
}

void raise_ad_level(Call& call) {
    // Compares the level before the increment: the last raise granted takes it from ad_tiers - 1
    // to ad_tiers.
    require(today(call, call.account()).ad_level++ < rules::ad_tiers, all_videos_watched);
    call.happened(call.account(), {"video"});
    show_ad_level(call);
}

void add_ad_bonus(Call& call, const Account& account, RewardList& rewards) {
    const int percent = rules::ad_bonus_percent(today(call, call.account_of(account.id)).ad_level);
    raise_rewards(rewards, kind::coin, percent);
    raise_rewards(rewards, kind::experience, percent);
}

} // namespace

void add_ads(Features& features) {
    features.on(ApiLinks::GetAdStauts, show_ad_level);
    features.on(ApiLinks::ChangeAdStauts, raise_ad_level);
    features.profile.add(show_ad_level);
    features.hub_status.add(show_ad_level);
    features.battle_rewards.add(add_ad_bonus);
}

} // namespace server
