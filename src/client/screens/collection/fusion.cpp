// The scene "Fusion": its two slots, and the window in which a running fusion is finished for diamonds.

#include "client/widgets/card_tile.h"

namespace client {

namespace {

constexpr int text_speedup_question = 84;

/// Null for an empty slot. Of two tasks of one slot, the later one counts.
const protocol::Task* task_in(int slot) {
    // Searching from the back finds the last match first: with tasks for slots 1, 2, 1, slot 1
    // gets the third. The pointer leads into the account's list, so it is looked up afresh rather
    // than kept.
    const auto tasks = std::views::reverse(user().Usertasks);
    const auto task = std::ranges::find(tasks, slot, &protocol::Task::task_id);
    return task == tasks.end() ? nullptr : &*task;
}

// Whole seconds until the task ends, zero or negative once it has. A fractional end is rounded up,
// so 100.2 counts as 101: at 100 one second is left, at 101 none.
std::chrono::seconds time_left(const protocol::Task& task) {
    return std::chrono::seconds(std::llround(std::ceil(task.task_end))) - game().utc_now().time_since_epoch();
}

} // namespace

/// Keeps the slots in step with the account's fusions and with the clock.
class Fusion : public Component {
public:
    Routine finish_fusion(int slot) const {
        const std::string link = fill(ApiLinks::EndFusion, {{"TASK_ID", slot}});
        const Reply reply = co_await ask_server(link);
        if (accept(reply, holding::cards | holding::fusions)) {
            celebrate(slot);
        }
    }

    void celebrate(int slot) const {
        world().assets.prefab("card_fanfare").instantiate(slot_object(slot));
    }

    Object Slots;

private:
    void on_frame() override {
        set_fusion_status(1);
        set_fusion_status(2);
    }

    Object slot_object(int slot) const { return Slots[fmt::format("fusion{}", slot)]; }

    // Runs in every frame, so the requests need not redraw a slot themselves. A task with at least
    // 1 second left is running, one at 0 or below is finished, and the unit's picture stays on for
    // both.
    void set_fusion_status(int slot) {
        const auto part = [&](const char* name) {
            return slot_object(slot)[fmt::format("fusion_{}_{}", slot, name)];
        };
        const protocol::Task* task = task_in(slot);
        const bool running = task && time_left(*task).count() > 0;
        part("empty").set_active(!task);
        part("running").set_active(running);
        part("finish").set_active(task && !running);
        part("player").set_active(task);
        if (running) {
            part("time").set_text(support::format_days_countdown(time_left(*task)));
        }
        // The picture is loaded only when the slot's unit changes, not in every frame. An empty
        // slot leaves the remembered id alone. Slots count from 1, the array from 0.
        if (task && std::exchange(shown_units_[slot - 1], task->task_p1.unit_id) != task->task_p1.unit_id) {
            part("player").set_picture(bundles().player_body(task->task_p1.card_id));
        }
    }

    std::array<int, 2> shown_units_{};
};

// Asks for the price first and buys in a second request; `show_SpeedUpInfo` has to come first,
// since the purchase takes its slot from `fusionID`.
class FusionSpeedUP : public Component {
public:
    Routine show_SpeedUpInfo(int fusion) {
        fusionID = fusion;
        Canvas_SpeedUP["SpeedUp_Player"].set_picture(bundles().player_body(task_in(fusion)->task_p1.card_id));
        const std::string link = fill(ApiLinks::GetFusionPrice, {{"TASK_ID", fusion}});
        const Reply reply = co_await ask_server(link);
        if (accept(reply, holding::none)) {
            const int price = reply->fusion.fusion_price;
            Canvas_SpeedUP["txt_speedupPriceInfo"].set_text(tr(text_speedup_question, price));
            Canvas_SpeedUP["txt_startval"].set_text(user().Diamand);
            Canvas_SpeedUP["txt_cost"].set_text(price);
            // With 100 diamonds and a price of 30 the window reads 100, 30 and 70.
            Canvas_SpeedUP["txt_endval"].set_text(user().Diamand - price);
            Canvas_SpeedUP.show();
        }
    }

    Routine buy_fusionSpeedUP() const {
        const std::string link = fill(ApiLinks::BuyFusionsSpeedUp, {{"TASK_ID", fusionID}});
        const Reply reply = co_await ask_server(link);
        if (accept(reply, holding::cards | holding::fusions | holding::diamonds)) {
            close_fusionSpeedUP();
            // `Fusion` has to sit on the same object as this component.
            object().get<Fusion>().celebrate(fusionID);
        }
    }

    void close_fusionSpeedUP() const { Canvas_SpeedUP.hide(); }

    Object Canvas_SpeedUP;

private:
    int fusionID = 0;
};

ENGINE_COMPONENT(Fusion, Slots, finish_fusion);
ENGINE_COMPONENT(FusionSpeedUP, Canvas_SpeedUP, show_SpeedUpInfo, buy_fusionSpeedUP, close_fusionSpeedUP);

} // namespace client
