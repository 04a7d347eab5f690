/*
 * Keeps the players' tasks on three pages, each with its own progress. Deeds raise the counts
 * through `count_deed`, `tasks_on` turns counts and goals into a sorted list, and `collect` hands
 * out a reward once. The profile, the hub status and both endpoints build on that same list.
 */
#include "server/account/belongings.h"
#include "server/progression/periods.h"

namespace server {
namespace {

using protocol::Mtask;

constexpr int unknown_task = 3310, task_not_finished = 3311, already_collected = 3312;

constexpr std::array<const char*, 3> pages{"daily", "free", "timeevent"};

// A name other than the two tested here leads to the free tasks. The page name in `collect` comes
// from the request, but `tasks_on` lists just the goals whose page matches it exactly.
TaskProgress& progress_on(Call& call, Account& account, const std::string& page) {
    if (page == "daily") {
        return today(call, account).tasks;
    }
    return page == "timeevent" ? this_week(call, account).tasks : account.progress.free_tasks;
}

// Equality is enough because `tasks_on` caps the state at the goal: 13 deeds towards a goal of 10
// show as 10.
bool can_be_collected(const Mtask& task) {
    return !task.check && task.state == task.value;
}

/// What can be collected comes first, and what has been collected last.
std::vector<Mtask> tasks_on(Call& call, const std::string& page) {
    const TaskProgress& progress = progress_on(call, call.account(), page);
    std::vector<Mtask> tasks;
    for (const tables::TaskKind& kind : call.tables.missions) {
        const int count = progress.counts.contains(kind.id) ? progress.counts.at(kind.id) : 0;
        for (const tables::TaskGoal& goal : kind.goals) {
            if (goal.page != page) {
                continue;
            }
            // Goals of one kind share a count, so the goal's value is part of the key: kind 4 with
            // goal 10 is "4x10".
            const std::string key = std::to_string(kind.id) + "x" + std::to_string(goal.value);
            Mtask task{key, kind.id, goal.value, progress.collected.contains(key),
                       std::min(count, goal.value)};
            for (const auto& [id, value] : goal.rewards) {
                task.reward.push_back({call.tables.items.at(id).name, id, value});
            }
            tasks.push_back(std::move(task));
        }
    }
    // False sorts before true, and equal tasks keep the order of the tables.
    std::ranges::stable_sort(
        tasks, {}, [](const Mtask& task) { return std::pair(task.check, !can_be_collected(task)); });
    return tasks;
}

void show_tasks(Call& call) {
    const WeekProgress& week = this_week(call, call.account());
    call.reply.mission_tasks = {.daily = {support::format_date(call.now), tasks_on(call, "daily")},
                                .free = {tasks_on(call, "free")},
                                .timeevent = {support::format_date(start_of(week.monday)), last_day(week),
                                              tasks_on(call, "timeevent")}};
}

void collect(Call& call) {
    const std::string& page = call.text("Mission_Typ");
    const std::vector<Mtask> tasks = tasks_on(call, page);
    const auto task = std::ranges::find(tasks, call.text("Mission_ID"), &Mtask::task_id);
    require(task != tasks.end(), unknown_task);
    // This has to precede the next check, which also fails for a collected task and would report
    // it as unfinished.
    require(!task->check, already_collected);
    require(can_be_collected(*task), task_not_finished);
    progress_on(call, call.account(), page).collected.insert(task->task_id);
    for (const protocol::MReward& reward : task->reward) {
        give_item(call.account(), call.tables, {reward.id, reward.value});
    }
    show_tasks(call);
}

// A kind without a detail counts every deed of its sort. The account is a parameter of its own, so
// it need not be taken from the call.
void count_deed(Call& call, Account& account, const Deed& deed) {
    for (const tables::TaskKind& kind : call.tables.missions) {
        if (kind.deed == deed.what && (kind.detail.empty() || kind.detail == deed.detail)) {
            for (const char* page : pages) {
                credit(progress_on(call, account, page).counts[kind.id], deed.count);
            }
        }
    }
}

void mark_finished_tasks(Call& call) {
    call.reply.activities.activities_tasks = std::ranges::any_of(
        pages, [&](const char* page) { return std::ranges::any_of(tasks_on(call, page), can_be_collected); });
}

} // namespace

void add_tasks(Features& features) {
    features.on(ApiLinks::GetMissionsStatus, show_tasks);
    features.on(ApiLinks::GetMissionPrice, collect);
    features.profile.add(show_tasks);
    features.hub_status.add(mark_finished_tasks);
    features.deed.add(count_deed);
}

} // namespace server
