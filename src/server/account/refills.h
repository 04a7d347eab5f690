#pragma once

#include "server/account/account.h"

namespace tables {
struct Tables;
}

namespace server {

/// How a stock grows: by one in each period, up to the cap.
struct RefillRule {
    std::chrono::seconds period;
    int cap = 0;
};

inline constexpr RefillRule arena_ticket_rule{std::chrono::seconds(5400), 5};
RefillRule energy_rule(const Account& account, const tables::Tables& tables);

/// Adds what has grown by now, and starts or stops the growing.
void settle(Refill& refill, RefillRule rule, support::UtcTime now);
void settle_refills(Account& account, const tables::Tables& tables, support::UtcTime now);

/// When a settled stock is full again; a time in the past when it is full.
support::UtcTime full_at(const Refill& refill, RefillRule rule, support::UtcTime now);

} // namespace server
