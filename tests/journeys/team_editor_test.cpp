/*
 * Plays the team editor the way a player does: swapping cards on the board, bringing cards in from
 * the list, building and naming a second deck, opening a card's details and reading the
 * first-visit pages. Each test starts the scene itself on the fixture's account, then compares
 * what the screen shows with the stored deck or the requests sent. Slots count from 1 while the
 * deck's unit array counts from 0, so slot 8 is units[7].
 */
#include "journeys/team_editing.h"

using namespace journey;

namespace {

TEST_F(TeamEditing, CardsOnTheBoardSwapOnlyWithTheirOwnKindAndAfterAComparison) {
    start_at("TeamEditor");
    shot();
    const auto before = account().deck(1).units;
    // Neither the fruitless drags nor the cancelled comparison may send anything, so the count has
    // to be the same after them.
    const size_t sent = requests().size();

    tap(panel(4));
    EXPECT_EQ(text_of("31_Info_Name"), "Servina");
    // Three drops that must open nothing: on slot 5, 40 units off the card's own slot on both
    // axes, and on a fixed point of the screen.
    for (const Vec2 to : {slot(5).bounds().centre(), slot(1).bounds().centre() + Vec2(40), Vec2(0, 500)}) {
        drag(panel(1), to);
        EXPECT_FALSE(sees("SwitchPanel") || sees("Carried") || sees("Welcome"));
    }
    drag(panel(1), slot(8).bounds().centre());
    tap("btn_cancel");
    EXPECT_EQ(requests().size(), sent);

    drag(panel(1), slot(8).bounds().centre());
    EXPECT_EQ(text_of("Panel_LEFT/txt_Name"), "Borgo");
    EXPECT_EQ(text_of("Panel_RIGHT/txt_Name"), "Kolorbar");
    // The reply to the swap is lost and the request repeated. A retry that exchanged the two cards
    // once more would put them back and fail the checks below.
    network.lose_reply("setDeckUnit");
    tap("btn_swap");
    tap("btn_retry");
    wait(0.5f);
    EXPECT_FALSE(sees("SwitchPanel"));
    EXPECT_EQ(unit_at(1), before[7]);
    EXPECT_EQ(unit_at(8), before[0]);
}

TEST_F(TeamEditing, ACardFromTheListReplacesOneOnTheBoard) {
    start_at("TeamEditor");
    tap("btn_inventory");
    EXPECT_EQ(text_of("txt_cardCap"), "70 / 100");
    // The list leaves out the 16 cards on the board, so 54 of the 70 owned remain.
    EXPECT_EQ(listed().size(), 70u - 16);
    tap(cell(13));
    shot("inventory");

    drag(cell(13), cell(13).bounds().centre() + Vec2(-400, 90));
    EXPECT_TRUE(sees("Inventory"));
    EXPECT_GT(wait_for("scroller").get<RecyclingList>().offset(), 300);

    choose({"King", "Level"});
    tap("btn_reverse");
    // Read before the swap, because this is the row that carry(0, 5) picks up. The King filter
    // matters, as a card is exchanged only with its own kind and slot 5 holds the King.
    const CardFace king = listed().front();
    const std::string attack = text_of("SUM_ATTACK");
    carry(0, 5);
    EXPECT_FALSE(sees("Inventory"));
    release();
    shot("swap");
    tap("btn_skills");
    EXPECT_FALSE(sees("pnl_skills"));
    tap("btn_swap");
    EXPECT_EQ(unit_at(5), king.unit_id);
    EXPECT_EQ(account().deck(1).units[4], king.unit_id);
    EXPECT_NE(text_of("SUM_ATTACK"), attack);
}

TEST_F(TeamEditing, ASecondDeckIsBuiltNamedActivatedAndStillThereAfterARestart) {
    start_at("TeamEditor");
    EXPECT_TRUE(sees("Info_Hint"));
    tap(panel(4));
    // Going left from deck 1 wraps round to deck 3, and the next tap reaches deck 2.
    tap("btn_left");
    EXPECT_EQ(text_of("active_team"), "3.");
    tap("btn_left");
    // The info box keeps the card picked last through a change of deck; the list takes its skills, not its
    // name.
    EXPECT_EQ(text_of("31_Info_Name"), "Servina");
    EXPECT_TRUE(sees("pnl_Player_ATT_1_Info"));
    tap("btn_inventory");
    EXPECT_EQ(text_of("31_Info_Name"), "Servina");
    EXPECT_FALSE(sees("pnl_Player_ATT_1_Info") || sees("pnl_Player_PASSIV_Info"));
    EXPECT_TRUE(sees("Info_Pick"));
    // Deck 2 is still empty, so nothing is left out and all 70 cards are listed.
    EXPECT_EQ(listed().size(), 70u);
    choose({"Pawns"});
    const int pawn = listed().front().unit_id;
    carry(0, 9);
    shot("carrying");
    release();
    // Slot 12 is free, so the pawn simply moves there and slot 9 is left empty.
    drag(panel(9), slot(12).bounds().centre());
    EXPECT_EQ(unit_at(9), 0);
    EXPECT_EQ(unit_at(12), pawn);
    EXPECT_EQ(text_of("active_team"), "2.");

    // With a single pawn on the deck, going back brings up a message, and the editor stays open
    // for the steps that follow.
    tap("btn_back");
    EXPECT_EQ(text_of("Messagebox/Text_info"), tr(3150));
    tap("Messagebox/btn_ok");

    // An emptied deck shows its totals as "0" and keeps the skill icons and the name; the picked card stays.
    tap(panel(12));
    const std::string picked = text_of("31_Info_Name");
    // Whether the icon shows at this point does not matter; the reset must only leave it as it
    // was.
    const bool icon_shown = sees("Top_1");
    const std::string name = text_of("Team_Info_Name");
    tap("btn_reset");
    shot("empty-question");
    tap("btn_yes");
    EXPECT_FALSE(panel(12));
    for (const char* total :
         {"SUM_ATTACK", "SUM_HEALTH", "SUM_ENERGY", "SUM_TOP_1", "SUM_TOP_2", "SUM_TOP_3"}) {
        EXPECT_EQ(text_of(total), "0") << total;
    }
    EXPECT_EQ(sees("Top_1"), icon_shown);
    EXPECT_EQ(text_of("Team_Info_Name"), name);
    EXPECT_TRUE(sees("Info_Card"));
    EXPECT_EQ(text_of("31_Info_Name"), picked);

    tap("btn_auto");
    shot("fill-question");
    tap("btn_yes");
    EXPECT_EQ(text_of("SUM_ATTACK"), std::to_string(user().team(2).TeamValue.Attack));
    EXPECT_EQ(sees("Top_3"), user().team(2).TeamSkill.size() >= 3);
    tap("btn_rename");
    // Nine digits are turned down. The name typed further down is accepted with eight characters,
    // although its accented letter makes it nine bytes in UTF-8.
    type("_NameEditor_input", "123456789");
    tap("btn_save_name");
    EXPECT_FALSE(sees("_NameEditor"));
    tap("Messagebox/btn_ok");
    EXPECT_FALSE(sees("_NameEditor"));
    // Opened again, the editor still holds what was typed, for the player to shorten.
    tap("btn_rename");
    EXPECT_EQ(wait_for("_NameEditor_input").get<TextField>().value, "123456789");
    type("_NameEditor_input", "Élite <b");
    shot("name");
    // Without a network nothing goes out; the retry sends the name once the network is back.
    device.online = false;
    tap("btn_save_name");
    EXPECT_TRUE(sees("RepeateWindow"));
    EXPECT_EQ(network.count("setDeckName"), 0);
    device.online = true;
    tap("btn_retry");
    EXPECT_EQ(network.count("setDeckName"), 1);
    EXPECT_EQ(requests().back().request.body, R"({"deck_name": "w4lsaXRlIDxi"})");
    EXPECT_EQ(text_of("Team_Info_Name"), "Élite <b");
    tap(panel(5));
    shot("strongest");
    const int king = unit_at(5);
    tap("btn_activate");
    wait_for_scene("MainScreen");

    // Starting again must bring back the activated deck, its name and its King; the first start of
    // this test opened on deck 1.
    start_at("TeamEditor");
    EXPECT_EQ(text_of("active_team"), "2.");
    EXPECT_EQ(text_of("Team_Info_Name"), "Élite <b");
    EXPECT_EQ(unit_at(5), king);
}

TEST_F(TeamEditing, OnlyAStillSecondOpensACardsDetails) {
    start_at("TeamEditor");
    const Vec2 centre = slot(3).bounds().centre();
    // 0.8 seconds is too short to open the details.
    hold(panel(3), 0.8f);
    press(centre);
    // Straying 60 units cancels the long press for good: coming back to the centre and waiting two
    // more seconds does not revive it.
    move(centre + Vec2(60, 0));
    move(centre);
    wait(2);
    release();
    EXPECT_FALSE(scenes().switching());

    press(centre);
    // A drift of 30 units is still tolerated, so the details open within the time allowed.
    move(centre + Vec2(30, 0), 0.1f);
    wait_until(
        "the long press", [] { return scenes().switching(); }, 1.1f);
    EXPECT_FALSE(cards().Show);
    EXPECT_EQ(cards().Player_edit_key, unit_at(3));
    // The finger is still down when the scene begins to switch. Dragging on to another slot must
    // then neither carry the card nor offer a swap.
    move(slot(6).bounds().centre(), 0.1f);
    release();
    EXPECT_FALSE(sees("Carried") || sees("SwitchPanel"));

    wait_for_scene("PlayerEditor");
    const int level = std::stoi(text_of("_level/Text_Level"));
    for (const char* button :
         {"_player_upgradeButton", "Button_LevelUpUse", "_upgrade/btn_close", "btn_back"}) {
        tap(button);
    }
    wait_for_scene("TeamEditor");
    // The upgrade made in the details scene must show on the card once the editor is back.
    EXPECT_EQ(panel(3).get<CardTile>().face().level, level + 1);
}

TEST_F(TeamEditing, TheFirstVisitIsExplained) {
    start_at("TeamEditor", [&] { preferences.set_int("T_Team", 0); });
    for (int page = 1; page <= 3; ++page) {
        shot(fmt::format("tutorial-{}", page));
        if (page == 3) {
            // Next on the last page leads to the closing choice. Repeat goes back to page 1, so
            // three more taps are needed to reach that choice again before btn_check ends it.
            tap("btn_next");
            tap("btn_repeat");
            EXPECT_EQ(text_of("info_page"), "1 / 3");
            tap("btn_next");
            tap("btn_next");
            tap("btn_next");
        }
        tap(page < 3 ? "btn_next" : "btn_check");
    }
    tap("btn_inventory");
}

} // namespace
