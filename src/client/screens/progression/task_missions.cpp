/*
 * Lists the player's tasks on three pages and collects the rewards of finished ones. A server
 * reply goes through loadTask, which stores the task pages in the account and calls setTasPage;
 * that refreshes the tabs and has the list controller copy one page into rows for the cells.
 * Collecting takes the same path: a cell's finishTask hands its page and task id to TaskMissions,
 * which asks the server and shows that page again from the reply.
 */
#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

namespace {

constexpr int reward_slots = 6;

/// A task and the page that it is on.
struct TaskMissionsScrollerData {
    std::string typ;
    protocol::Mtask task;
};

/// One task: open, finished with its collect button, or collected.
class TaskMissionsCellView : public Component {
public:
    void SetData(const TaskMissionsScrollerData& row) {
        row_ = row;
        const protocol::Mtask& task = row.task;
        const tables::TaskKind* kind = content().missions.find(task.id);
        taskTitel.set_text(kind ? support::replace_all(tr(kind->desc), "{X}", std::to_string(task.value))
                                : "");
        taskState.set_text(fmt::format("{}/{}", task.state, task.value));
        taskSlider->set_max(task.value);
        taskSlider->set_value(task.state);
        // A task that is done keeps its progress and gains the button to collect it; one collected has
        // neither.
        const bool collectable = !task.check && task.state == task.value;
        taskSlider->object().set_active(!task.check);
        // A task at 5 of 5 that is not yet checked gets the button; at 3 of 5, or once checked, it
        // does not.
        taskFinishButton.set_active(collectable);
        finished_rim.set_active(taskFinishButton.active());
        checkmark.set_active(task.check);
        taskRewardItems.set_alpha(task.check ? 0.45f : 1);
        show_rewards(task.reward);
    }

    void finishTask() const;

    Object taskTitel, taskState, taskFinishButton, taskRewardItems, checkmark, finished_rim;
    Ref<Slider> taskSlider;

private:
    void show_rewards(const std::vector<protocol::MReward>& rewards) const {
        // Slots count from 1 and rewards from 0, so slot 3 draws rewards[2]. With two rewards,
        // slots 3 to 6 are hidden; rewards past the sixth are not drawn.
        for (int slot = 1; slot <= reward_slots; ++slot) {
            const Object image = taskRewardItems[fmt::format("img_item{}", slot)];
            image.set_active(slot <= std::ssize(rewards));
            if (image.active()) {
                const protocol::MReward& reward = rewards[slot - 1];
                const tables::Item* item = content().items.find(reward.id);
                // An unknown item clears the picture, so the cell does not keep one from the row
                // it showed before.
                image.set_picture(item ? bundles().Load_ShopAsset(item->last_name) : Picture());
                image[fmt::format("txt_item{}", slot)].set_text(reward.value);
            }
        }
    }

    TaskMissionsScrollerData row_;
};

bool is_page(const std::string& name) {
    return name == "daily" || name == "free" || name == "timeevent";
}

// Any name but "daily" and "free" yields the timeevent tasks, so callers pass names that is_page
// accepts.
const std::vector<protocol::Mtask>& tasks_on(const std::string& page) {
    const protocol::MissionTask& pages = user().MissionTasks;
    return page == "daily" ? pages.daily.tasks : page == "free" ? pages.free.tasks : pages.timeevent.tasks;
}

class TaskMissionsScrollerController
    : public ScrollerController<TaskMissionsScrollerData, TaskMissionsCellView> {
public:
    /// A name that is no page shows the page on show again, from its start.
    void setPage(const std::string& page) {
        if (!is_page(page)) {
            // Shows copies of the rows already built, without reading the account's tasks again.
            show(std::vector<TaskMissionsScrollerData>(rows()));
            scroller->jump_to(0);
            return;
        }
        std::vector<TaskMissionsScrollerData> page_rows;
        for (const protocol::Mtask& task : tasks_on(page)) {
            page_rows.push_back({page, task});
        }
        show(std::move(page_rows));
        scroller->jump_to(0);
    }
};

/// The three pages of tasks.
class TaskMissions : public Component {
public:
    /// "daily", "free" or "timeevent"; another name leaves the tabs as they are.
    void setTasPage(const std::string& page) const {
        for (const auto& [name, tab] :
             {std::pair("daily", dailyTask), {"free", freeTask}, {"timeevent", timeeventTask}}) {
            if (is_page(page)) {
                tab["Focus"].set_active(page == name);
            }
            // Stands outside the is_page test, so the marks follow the account's tasks even when
            // the page name is unknown. The condition is the one that gives a cell its collect
            // button.
            tab["Mark"].set_active(std::ranges::any_of(tasks_on(name), [](const protocol::Mtask& task) {
                return !task.check && task.state == task.value;
            }));
        }
        sibling<TaskMissionsScrollerController>().setPage(page);
    }

    void finishTask(const std::string& typ, const std::string& id) {
        run(getMissionPrice(fill(ApiLinks::GetMissionPrice, {{"Mission_Typ", typ}, {"Mission_ID", id}}),
                            typ));
    }

    Object dailyTask, freeTask, timeeventTask;

private:
    void on_start() override {
        // Drops the pages kept in the account, so tasks from an earlier visit are not taken for
        // current ones before the reply comes.
        user().MissionTasks = {};
        run(getTaskMissionsStatus());
    }

    Routine getTaskMissionsStatus() {
        const std::string link = fill(ApiLinks::GetMissionsStatus);
        const Reply reply = co_await ask_server(link);
        // A refusal leaves the wall shut and the list unbuilt.
        if (loadTask(reply, "daily", holding::none)) {
            sibling<Common_SceneSwitchWall>().open_wall = true;
        }
    }

    // Both strings are taken by value: the coroutine is suspended during the request and reads
    // pageResult after it, when the caller's strings may be gone.
    Routine getMissionPrice(std::string link, std::string pageResult) {
        const Reply reply = co_await ask_server(link);
        loadTask(reply, pageResult, holding::items | holding::runes | holding::gold | holding::diamonds);
    }

    /// `collected` is what the reply brings of the account besides the task pages.
    bool loadTask(const Reply& reply, const std::string& page, Holdings collected) const {
        if (!accept(reply, collected)) {
            return false;
        }
        // Stored before setTasPage runs, because that reads the pages from the account and not
        // from the reply.
        user().MissionTasks = reply->mission_tasks;
        setTasPage(page);
        return true;
    }
};

void TaskMissionsCellView::finishTask() const {
    // task_id names this one task to the server; task.id is the key of its kind in the content
    // tables.
    scripts().get<TaskMissions>().finishTask(row_.typ, row_.task.task_id);
}

ENGINE_COMPONENT(TaskMissionsCellView, taskTitel, taskState, taskFinishButton, taskRewardItems, checkmark,
                 finished_rim, taskSlider, finishTask);
ENGINE_COMPONENT(TaskMissionsScrollerController, scroller);
ENGINE_COMPONENT(TaskMissions, dailyTask, freeTask, timeeventTask, setTasPage);

} // namespace

} // namespace client
