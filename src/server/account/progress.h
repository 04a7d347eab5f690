#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <set>
#include <string>

namespace server {

/// The way through the present arena rank, and the opponent that is waiting.
struct ArenaProgress {
    int points = 0;
    int rival_account = 0; ///< 0 for a generated opponent.
    int rival_card = 0;    ///< Leads the generated opponent; 0 while no opponent has been chosen.
};
BOOST_DESCRIBE_STRUCT(ArenaProgress, (), (points, rival_account, rival_card))

/// The counts of one task page.
struct TaskProgress {
    std::map<int, int> counts; ///< By the kind of task.
    std::set<std::string> collected;
};
BOOST_DESCRIBE_STRUCT(TaskProgress, (), (counts, collected))

/// All that begins anew at midnight.
struct DayProgress {
    int day = 0; ///< Since 1970.
    int tries_used = 0;
    int ad_level = 0;
    TaskProgress tasks;
};
BOOST_DESCRIBE_STRUCT(DayProgress, (), (day, tries_used, ad_level, tasks))

/// All that begins anew on Monday.
struct WeekProgress {
    int monday = 0; ///< In days since 1970.
    int stage = 1;
    int relay_stage = 1;
    int idle_wins = 0;
    std::map<int, int> idle_upgrades; ///< By card id.
    TaskProgress tasks;
};
BOOST_DESCRIBE_STRUCT(WeekProgress, (), (monday, stage, relay_stage, idle_wins, idle_upgrades, tasks))

/// An account's arena, events, tasks and videos. `today` and `this_week` bring the two periods up to date.
struct Progress {
    ArenaProgress arena;
    DayProgress day;
    WeekProgress week;
    TaskProgress free_tasks;
    /// The event whose status was asked for last: its battle and its ranking are requested without a name.
    std::string open_event;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (arena, day, week, free_tasks, open_event))

} // namespace server
