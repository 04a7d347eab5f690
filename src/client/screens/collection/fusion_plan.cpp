#include "client/core/common/scroller_controller.h"
#include "client/widgets/card_gestures.h"
#include "client/widgets/owned_card_cell.h"
#include "rules/card_levels.h"

namespace client {

/// The cards that can be fused.
class Scroller_Inv_Controller : public ScrollerController<CardFace, AnimalCellView> {
public:
    /// One pick leaves the equal cards; two leave the card's copies at either fusion level.
    void refresh_inventory(const std::vector<CardFace>& picks) {
        // The rows join the units with the tables by their texts, as the classic team screen's list does.
        std::vector<CardFace> candidates;
        std::ranges::transform(owned_cards(), std::back_inserter(candidates),
                               [](const CardFace& owned) { return listed_face(owned, TableTexts::none); });
        std::erase_if(candidates, [&](const CardFace& face) {
            const auto rules_out = [&](const CardFace& pick) {
                return face.unit_id == pick.unit_id || face.card_id != pick.card_id ||
                       (picks.size() == 1 && face.level != pick.level);
            };
            return !rules::checkFusion(face.level, face.card().rarity) ||
                   std::ranges::any_of(picks, rules_out);
        });
        NoCandidates.set_active(candidates.empty() && picks.size() < 2);
        show(std::move(candidates));
        scroller->scroll_to(0);
    }

    Object NoCandidates;
};

/// The window in which two cards are dragged out of the list and their fusion is started.
class FusionPlanHandler : public CardGestures {
public:
    void f_fusionShow(int slot) {
        taskID = slot;
        f_fusionReset();
        CanvasFusionPlan.show();
    }

    Routine f_fusionClose() { co_await close_plan(); }

    void f_fusionReset() {
        tile(1).hide();
        tile(2).hide();
        show_plan();
    }

    Routine start_fusion() {
        const std::vector<CardFace> pair = picks();
        const std::string link = fill(
            ApiLinks::StartFusion,
            {{"TASK_ID", taskID}, {"FUSION_ID1", pair.at(0).unit_id}, {"FUSION_ID2", pair.at(1).unit_id}});
        const Reply reply = co_await ask_server(link);
        if (accept(reply, holding::fusions | holding::cards)) {
            co_await close_plan();
        }
    }

    Object CanvasFusionPlan;
    Ref<Scroller_Inv_Controller> inventoryScroller;

private:
    /// The cards in the plan's slots stay where they are; only those of the list are taken.
    bool on_pick(const Held& card) override { return card.from_list; }

    void on_drop(const Held& card, Vec2 point) override {
        for (const int id : {1, 2}) {
            if (CanvasFusionPlan[fmt::format("fusion_player{}", id)].bounds().contains(point)) {
                set_fusion_player(id, card.face);
            }
        }
    }

    void set_fusion_player(int id, const CardFace& face) {
        tile(id).get<CardTile>().set_player(face);
        tile(id).show();
        show_plan();
    }

    Object tile(int id) const { return CanvasFusionPlan[fmt::format("pnl_player{}", id)]; }

    /// The window shrinks away; only after the whole closing time is it gone and its plan cleared.
    Routine close_plan() {
        if (std::exchange(closing_, true)) {
            co_return;
        }
        const Object window = CanvasFusionPlan["Window"];
        co_await tween(shrinking_time, [&window](float progress) {
            window.set_alpha(1 - progress);
            window.set_scale(Vec3(1 - 0.15f * progress));
        });
        co_await wait_seconds(closing_time - shrinking_time);
        f_fusionReset();
        CanvasFusionPlan.hide();
        window.set_alpha(1);
        window.set_scale(Vec3(1));
        closing_ = false;
    }

    std::vector<CardFace> picks() const {
        std::vector<CardFace> faces;
        for (const int id : {1, 2}) {
            if (tile(id).active()) {
                faces.push_back(tile(id).get<CardTile>().face());
            }
        }
        return faces;
    }

    void show_plan() const {
        const std::vector<CardFace> pair = picks();
        const bool complete = pair.size() == 2;
        inventoryScroller->refresh_inventory(pair);
        CanvasFusionPlan["btn_start"].get<Button>().set_enabled(complete);
        // Two different cards have no time of their own, nor has a pair whose next level the table times in
        // no row written plainly; the last time shown stays.
        if (!complete) {
            CanvasFusionPlan["time"].set_text("");
        } else if (pair.front().card_id == pair.back().card_id) {
            if (const std::optional<std::string> time = calculate_fusiontime(pair.front())) {
                CanvasFusionPlan["time"].set_text(*time);
            }
        }
    }

    /// The time of the fusion that raises the first card's level, from the levels row of its rarity and the
    /// next level.
    static std::optional<std::string> calculate_fusiontime(const CardFace& first) {
        const tables::GameStart_Carddata_SaleInfo* next =
            cards().written_row(first.card().rarity, first.level + 1);
        if (!next || !next->timed) {
            return std::nullopt;
        }
        return support::format_countdown(std::chrono::minutes(next->prestige_time));
    }

    static constexpr float closing_time = 0.7f, shrinking_time = 0.25f;

    int taskID = 0;
    bool closing_ = false;
};

ENGINE_COMPONENT(Scroller_Inv_Controller, scroller, NoCandidates);
ENGINE_COMPONENT(FusionPlanHandler, hold_seconds, CanvasCOPY, CanvasFusionPlan, inventoryScroller,
                 f_fusionShow, f_fusionClose, f_fusionReset, start_fusion);

} // namespace client
