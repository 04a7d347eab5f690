/*
 * Computes stocks that grow with time from a stored amount and start time, so nothing has to run
 * in between. `settle` must come before `full_at`, which trusts both values.
 */
#include "server/account/refills.h"

#include "tables/tables.h"

#include <algorithm>

namespace server {

RefillRule energy_rule(const Account& account, const tables::Tables& tables) {
    return {std::chrono::seconds(300), tables.playerlevel.at(account.level).max_eng};
}

void settle(Refill& refill, RefillRule rule, support::UtcTime now) {
    if (refill.amount < rule.cap) {
        // The minimum keeps a clock that was set back from stalling the growth.
        const support::UtcTime since = std::min(refill.growing_since.value_or(now), now);
        // Only whole periods count, and never past the cap. With 3 of 10 and 12 minutes gone at 5
        // minutes each, 2 are added and the start moves on by 10 minutes, which keeps the other 2.
        const auto grown = std::min<std::int64_t>((now - since) / rule.period, rule.cap - refill.amount);
        refill.amount += static_cast<int>(grown);
        refill.growing_since = since + grown * rule.period;
    }
    if (refill.amount >= rule.cap) {
        refill.growing_since.reset();
    }
}

void settle_refills(Account& account, const tables::Tables& tables, support::UtcTime now) {
    settle(account.energy, energy_rule(account, tables), now);
    settle(account.arena_tickets, arena_ticket_rule, now);
}

support::UtcTime full_at(const Refill& refill, RefillRule rule, support::UtcTime now) {
    if (!refill.growing_since) {
        return now - rule.period;
    }
    return *refill.growing_since + (rule.cap - refill.amount) * rule.period;
}

} // namespace server
