/*
 * Shows the crew of the idle event with its boosts, the next opponent and a panel for upgrading
 * one member. IdleEventStatus fills the screen from the status reply, and buy_upgrade refreshes
 * crew, totals and points from its own reply through the same show_crew. A click on a crew cell
 * goes from hittheButton to setup_upgradePanel, which remembers the member's id for the purchase.
 * The map number in the background's name decides how much energy a fight needs.
 */
#include "client/core/common/scroller_controller.h"
#include "client/screens/progression/event_screen.h"
#include "client/widgets/card_tile.h"
#include "rules/events.h"

namespace client {

namespace {

using Member = protocol::IdleEventBoostDataPlayer;
using Total = protocol::IdleEventBoostDataComplete;

constexpr int text_level = 1020;

std::string percent_text(int boost) {
    return fmt::format("+ {} %", boost);
}

/// A member's boost grows by the same step with each level.
int boost_after_upgrade(const Member& member) {
    // The step is the present boost divided by the level: a boost of 20 at level 4 has a step of 5
    // and becomes 25. Fractions are dropped, so 22 at level 4 becomes 27. Level 0 would divide by
    // zero, so the boost is then returned unchanged.
    return member.lvl > 0 ? member.boost + member.boost / member.lvl : member.boost;
}

std::string price_text(int price) {
    return fmt::format("- {}", price);
}

Picture body_of(const std::string& card_id) {
    const std::optional<int> id = card_named(card_id);
    // An id that card_named turns down gives an empty picture.
    return id ? bundles().player_body(*id) : Picture();
}

/// One member of the crew, with its upgrade button.
class EventIdle_PlayerCellView : public Component {
public:
    void SetData(const Member& member) {
        // The cell keeps the whole member, because a later click hands it to the upgrade panel,
        // which needs its id, cost, kind, boost and level.
        member_ = member;
        player_img.set_picture(body_of(member.id));
        player_typ.set_picture(skill_icon(member.typ));
        player_lvl.set_text(fmt::format("{} {}", tr(text_level), member.lvl));
        player_boost.set_text(percent_text(member.boost));
        player_upgrade_cost.set_text(price_text(member.cost));
    }

    // Defined below Event_Idle_Handler, because it calls a method of that class, which is not yet
    // declared here.
    void hittheButton() const;

    Object player_img, player_typ, player_lvl, player_boost, player_upgrade_cost;

private:
    Member member_;
};

class EventIdle_ScrollerController : public ScrollerController<Member, EventIdle_PlayerCellView> {
public:
    void jump_to_index(const std::string& card_id) const {
        // The position is counted from the first row, so the third member gives 2. An id that is
        // not in the list leaves the scroller where it is.
        if (const auto row = std::ranges::find(rows(), card_id, &Member::id); row != rows().end()) {
            scroller->jump_to(static_cast<int>(row - rows().begin()));
        }
    }
};

/// The crew's total of one kind of boost.
class EventIdleBoost_BoostCellView : public Component {
public:
    void SetData(const Total& total) const {
        boost_val.set_text(percent_text(total.boost));
        boost_typ.set_picture(skill_icon(total.typ));
    }

    Object boost_val, boost_typ;
};

// Adds nothing to the template, but gives the list a type of its own by which show_crew finds it.
class EventIdleBoost_ScrollerController : public ScrollerController<Total, EventIdleBoost_BoostCellView> {};

/// The idle event: beaten opponents join a crew whose boosts can be upgraded.
class Event_Idle_Handler : public EventScreen {
public:
    void setup_upgradePanel(const Member& member) {
        // buy_upgrade sends this id, so the panel has to be set up before a purchase.
        current_upgrade_player_ = member.id;
        UpgradePanel["85_Text"].set_text(price_text(member.cost));
        UpgradePanel["upgrade_player"].set_picture(body_of(member.id));
        UpgradePanel["upgrade_boosticon"].set_picture(skill_icon(member.typ));
        UpgradePanel["upgrade_boost_now"].set_text(percent_text(member.boost));
        // Only a preview worked out on the device. After a purchase the crew list shows the boost
        // that the server sent.
        UpgradePanel["upgrade_boost_next"].set_text(percent_text(boost_after_upgrade(member)));
        // Exactly one of the two is active. With 50 points a cost of 50 can be paid and a cost of
        // 51 cannot. The points are those of the latest show_crew.
        UpgradePanel["btn_Buy"].set_active(event_points_ >= member.cost);
        UpgradePanel["too_dear"].set_active(event_points_ < member.cost);
        UpgradePanel.show();
    }
    void close_upgradePanel() const { UpgradePanel.hide(); }

    Routine buy_upgrade() {
        const std::string link =
            fill(ApiLinks::UpgradeIdleEventStatus, {{"PLAYER", current_upgrade_player_}});
        const Reply reply = co_await ask_server(link);
        // If the purchase is refused, the panel stays open and the crew and points keep their old
        // values.
        if (accept(reply, holding::none)) {
            // The new rows must be in place before the jump, which searches them for the upgraded
            // member.
            show_crew(reply->eventdata);
            sibling<EventIdle_ScrollerController>().jump_to_index(current_upgrade_player_);
            close_upgradePanel();
        }
    }

    /// Without the energy that the map asks for, nothing happens.
    void start_idleeventbattle() const {
        if (can_fight()) {
            battle_load().save_IdleEventDetails();
            scenes().Jump_To_Battle_Scene();
        }
    }

    Object backgroundImage, fightbox, all_joined, nextPlayer, nextBoost, nextBoostVal, needed_Energy;
    Object StageBoost, event_score, upgrade_coins, UpgradePanel;

private:
    void on_start() override { run(IdleEventStatus()); }

    // map_ is empty until an accepted status has arrived, which keeps the fight button disabled
    // until then. It has to be tested first, because an empty optional must not be dereferenced.
    bool can_fight() const override { return map_ && user().Battery >= rules::idle_energy(*map_); }

    Routine IdleEventStatus() {
        const Reply reply = co_await getStatus(ApiLinks::GetIdleEventStatus);
        if (!reply.accepted()) {
            co_return;
        }
        const protocol::EventData& event = reply->eventdata;
        // Set before show_opponent, which works out the energy price from it. A background name
        // without a map number leaves it empty, and no fight can be started.
        map_ = map_number(event.event_background);
        backgroundImage.set_picture(bundles().Load_Planet(event.event_background));
        event_score.set_text(event.event_scorepoints);
        show_crew(event);
        // A status without a boost to win has no opponent to show, so the notice that all have
        // joined takes the place of the fight box.
        if (event.event_player_boost.empty()) {
            all_joined.show();
        } else {
            show_opponent(event);
        }
        run(DashbordTimer(event.event_end));
    }

    void show_crew(const protocol::EventData& event) {
        // Kept as a number besides the text, because setup_upgradePanel compares it with a
        // member's cost. After a purchase this brings in the points that are left.
        event_points_ = event.event_points;
        upgrade_coins.set_text(event_points_);
        sibling<EventIdle_ScrollerController>().show(event.event_idle_boostdata_player);
        sibling<EventIdleBoost_ScrollerController>().show(event.event_idle_boostdata_complete);
    }

    void show_opponent(const protocol::EventData& event) const {
        // The 0 only stands in for the text when there is no map number; can_fight does not use
        // it.
        needed_Energy.set_text(price_text(rules::idle_energy(map_.value_or(0))));
        StageBoost.get<Slider>().set_max(event.event_stagechage_stepmax);
        StageBoost.get<Slider>().set_value(event.event_stagechage_step);
        StageBoost["Text_ExpInfo"].set_text(
            fmt::format("{} / {}", event.event_stagechage_step, event.event_stagechage_stepmax));
        nextPlayer.set_picture(body_of(event.event_player));
        nextBoost.set_picture(skill_icon(event.event_player_boost));
        nextBoostVal.set_text(percent_text(event.event_player_boostval));
        // Shown last, when its price, slider and pictures are already filled in.
        fightbox.show();
    }

    std::optional<int> map_;
    int event_points_ = 0;
    std::string current_upgrade_player_;
};

void EventIdle_PlayerCellView::hittheButton() const {
    // The cell holds no reference to the screen and looks it up at each click.
    scripts().get<Event_Idle_Handler>().setup_upgradePanel(member_);
}

ENGINE_COMPONENT(EventIdle_PlayerCellView, player_img, player_typ, player_lvl, player_boost,
                 player_upgrade_cost, hittheButton);
ENGINE_COMPONENT(EventIdle_ScrollerController, scroller);
ENGINE_COMPONENT(EventIdleBoost_BoostCellView, boost_val, boost_typ);
ENGINE_COMPONENT(EventIdleBoost_ScrollerController, scroller);
// The fields and methods inherited from EventScreen are named here too. setup_upgradePanel is not,
// as hittheButton calls it directly.
ENGINE_COMPONENT(Event_Idle_Handler, eventHighscore, event_end, btn_Fight, backgroundImage, fightbox,
                 all_joined, nextPlayer, nextBoost, nextBoostVal, needed_Energy, StageBoost, event_score,
                 upgrade_coins, UpgradePanel, close_upgradePanel, buy_upgrade, start_idleeventbattle,
                 show_eventHighscore, hide_EventHighscore, show_event_info);

} // namespace

} // namespace client
