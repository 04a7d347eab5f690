#include "tables/progression.h"

#include <map>

namespace tables {
namespace {

/// The last child of that name, or else the attribute.
std::string last_text(const Element& element, const char* field) {
    const std::vector<Element> all = element.children(field);
    return all.empty() ? element.text_or(field) : all.back().text();
}

// The game reads only a stage's rank and the name of its planet, the last of each; the server, which reads
// our own table, the rest too.
ArenaStage read_stage(const Element& stage) {
    const std::vector<Element> ranks = stage.children("lvl");
    return {.lvl = ranks.empty() ? stage.number("lvl") : ranks.back().number(),
            .world = last_text(stage, "world"),
            .points = stage.number_or("points"),
            .deck_level = stage.number_or("deck_level", 1),
            .strength = stage.number_or("strength", 1),
            .gold = stage.number_or("gold"),
            .exp = stage.number_or("exp"),
            .diamonds = stage.number_or("diamonds")};
}

// The task list reads only a unit's id and titles; the server, which reads our own table, its deed and goals
// too.
TaskGoal read_goal(const Element& task) {
    return {task.text_or("page"), task.number_or("value"), read_list(task.children("item"), read_item_stack)};
}

TaskKind read_kind(const Element& unit) {
    return {.id = unit.number("id"),
            .desc = unit.localized("desc_*"),
            .deed = unit.text_or("deed"),
            .detail = unit.text_or("detail"),
            .goals = read_list(unit.children("task"), read_goal)};
}

} // namespace

ArenaStages read_arena(const Element& root) {
    // Every stage is a planet of the list, in table order, also one of a rank named before.
    ArenaStages stages;
    for (const Element& element : root.children()) {
        ArenaStage stage = read_stage(element);
        const int rank = stage.lvl;
        stages.append(rank, std::move(stage));
    }
    return stages;
}

TaskKinds read_missions(const Element& root) {
    // Of two units of one id, in any groups, the later is the kind; it keeps the place of the first. A task
    // finds its kind by the plain decimal text of its id, which a unit numbered "05" or " 5" never matches.
    std::vector<std::pair<Element, TaskKind>> read;
    std::map<int, std::size_t> place;
    for (const Element& group : root.children("typ")) {
        for (const Element& unit : group.children("unit")) {
            if (!plain_id(unit.text_or("id"))) {
                continue;
            }
            TaskKind kind = read_kind(unit);
            if (const auto [found, fresh] = place.emplace(kind.id, read.size()); fresh) {
                read.emplace_back(unit, std::move(kind));
            } else {
                read[found->second].second = std::move(kind);
            }
        }
    }
    TaskKinds kinds;
    for (auto& [unit, kind] : read) {
        kinds.add(unit, kind.id, std::move(kind));
    }
    return kinds;
}

} // namespace tables
