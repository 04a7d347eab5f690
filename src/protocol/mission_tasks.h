#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One reward of a task.
struct MReward {
    std::string img; ///< Its picture in the shop's bundle.
    int id = 0;
    int value = 0;

    bool operator==(const MReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(MReward, (), (img, id, value))

/// One task.
struct Mtask {
    std::string task_id;
    int id = 0;
    int value = 0;      ///< The goal.
    bool check = false; ///< Already collected.
    int state = 0;      ///< The progress.
    std::vector<MReward> reward;

    bool operator==(const Mtask&) const = default;
};
BOOST_DESCRIBE_STRUCT(Mtask, (), (task_id, id, value, check, state, reward))

/// The page of the daily tasks.
struct Daily {
    std::string date;
    std::vector<Mtask> tasks;

    bool operator==(const Daily&) const = default;
};
BOOST_DESCRIBE_STRUCT(Daily, (), (date, tasks))

/// The page of the tasks without an end.
struct Free {
    std::vector<Mtask> tasks;

    bool operator==(const Free&) const = default;
};
BOOST_DESCRIBE_STRUCT(Free, (), (tasks))

/// The page of the running event's tasks.
struct Timeevent {
    std::string s_date;
    std::string e_date;
    std::vector<Mtask> tasks;

    bool operator==(const Timeevent&) const = default;
};
BOOST_DESCRIBE_STRUCT(Timeevent, (), (s_date, e_date, tasks))

/// The three task pages.
struct MissionTask {
    Daily daily;
    Free free;
    Timeevent timeevent;

    bool operator==(const MissionTask&) const = default;
};
BOOST_DESCRIBE_STRUCT(MissionTask, (), (daily, free, timeevent))

} // namespace protocol
