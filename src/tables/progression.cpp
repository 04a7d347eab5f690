#include "tables/progression.h"

namespace tables {
namespace {

constexpr std::size_t reward_slots = 6;

ArenaStage read_stage(const Element& stage) {
    return {.lvl = stage.number("lvl"),
            .world = stage.text("world"),
            .points = stage.number_or("points"),
            .deck_level = stage.number("deck_level"),
            .strength = stage.number("strength"),
            .gold = stage.number("gold"),
            .exp = stage.number("exp"),
            .diamonds = stage.number_or("diamonds")};
}

TaskGoal read_goal(const Element& task) {
    TaskGoal goal{task.text("page"), task.number("value"), read_list(task.children("item"), read_item_stack)};
    if (goal.page != "daily" && goal.page != "free" && goal.page != "timeevent") {
        task.fail("unknown page \"" + goal.page + "\"");
    }
    if (goal.rewards.size() > reward_slots) {
        task.fail("a task has room for six rewards");
    }
    return goal;
}

TaskKind read_kind(const Element& unit) {
    return {.id = unit.number("id"),
            .desc = unit.localized("desc_*"),
            .deed = unit.text("deed"),
            .detail = unit.text_or("detail"),
            .goals = read_list(unit.children("task"), read_goal)};
}

} // namespace

ArenaStages read_arena(const Element& root) {
    return read_table(root.children(), read_stage, "lvl");
}

TaskKinds read_missions(const Element& root) {
    TaskKinds kinds;
    for (const Element& group : root.children("typ")) {
        for (const Element& unit : group.children("unit")) {
            kinds.add(unit, unit.number("id"), read_kind(unit));
        }
    }
    return kinds;
}

} // namespace tables
