/*
 * Plays the team screen as a person would, with taps, drags and long presses, and then compares
 * three places: what is shown, the client's user data and the server's account. The fixture
 * prepares the account in its constructor, so a test that needs other runes or another order of
 * units changes the account before start_at. Swaps gather on the screen and reach the server when
 * the player goes home or sells, which is why many checks read the account both before and after
 * that step. The helpers build on each other: cell_of scrolls to a card, carry lifts it, drop lets
 * it go, and choose resets the filter before it sets a new one.
 */
#include <gtest/gtest.h>

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "journeys/harness/player.h"
#include "rules/card_levels.h"
#include "server/account/belongings.h"
#include "support/build_info.h"
#include "tables/tables.h"

using namespace journey;

namespace {

/// A player whose active deck is the second: the first with another king. One of every card is spare.
class ClassicTeam : public ::testing::Test, protected Player {
protected:
    ClassicTeam() {
        // Static, so the tables are read from disk once and shared by the fixtures of all these
        // tests.
        static const tables::Tables all =
            tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
        with_account([](server::Account& owner) {
            // Both decks share their units except for the king, so the first deck's king is free
            // in the active deck but still bound by the other one. Decks are numbered from one
            // here and from zero in account().decks: deck(2) is decks[1].
            owner.deck(2).units = owner.deck(1).units;
            owner.deck(2).units[4] = server::give_card(owner, all, 24, 2).unit_id;
            owner.active_deck = 2;
            for (int card = 48; card >= 1; --card) {
                // Levels vary by card and rarity so that sorting has something to do. Card 13 gets
                // 1 + 1 + 0 = 2 at rarity 1, and would get 1 + 1 + 1 * 3 = 5 at rarity 2. Counting
                // down from 48 also keeps the order of the units from being the order of the
                // cards.
                server::give_card(owner, all, card,
                                  1 + card % 2 + (all.cards.at(card).rarity - 1) * (card % 5));
            }
        });
    }

    // Slots count from one, while the units of a deck count from zero: tile(5) shows units[4], the
    // king.
    CardTile& tile(int slot) { return scripts().get<TeamEdit>().tile(slot); }
    Vec2 square(int slot) { return scripts().get<TeamEdit>().square(slot).bounds().centre(); }
    const std::vector<CardFace>& listed() { return scripts().get<TeamEdit_InventorySortHandler>().rows(); }
    const std::vector<CardFace>& tray() { return scripts().get<SellScrollerController>().rows(); }
    // Exactly one row must match, so a card listed twice fails as well as one that is absent.
    bool is_listed(int unit_id) { return std::ranges::count(listed(), unit_id, &CardFace::unit_id) == 1; }
    RecyclingList& list(const std::string& name) { return wait_for(name).get<RecyclingList>(); }
    int first_in_view(const std::string& name) { return list(name).index_at(list(name).offset()); }
    // The total since the start, so a test notes it before an action and compares afterwards.
    long clicks() const { return std::ranges::count_if(mixer.played, [](const std::string& sound) {
        return sound.find("clicksound") != std::string::npos;
    }); }

    // Scrolls the row into view first, because a recycling list has cells just for the rows around
    // its view. The unit must be listed: for another, the search ends one past the last row, where
    // there is no cell.
    Object cell_of(int unit_id) {
        const int row = std::ranges::find(listed(), unit_id, &CardFace::unit_id) - listed().begin();
        RecyclingList& list = wait_for("PlayerScroller").get<RecyclingList>();
        list.jump_to(row, 0.5f);
        wait(0.3f);
        return list.cell_at(row);
    }

    /// Pulls a unit up out of the list and holds it over a point.
    void carry(int unit_id, Vec2 to) {
        const Vec2 from = cell_of(unit_id).bounds().centre();
        press(from);
        // Straight up first, which pulls the card out of the list rather than scrolling it.
        // Elsewhere in these tests a pull of 90 has not lifted the card yet and one of 160 has.
        move(from + Vec2(0, 120));
        move(to);
    }

    void drop(int unit_id, Vec2 to) {
        carry(unit_id, to);
        release();
    }

    // Replaces the filter instead of adding to it, since the reset comes before the keys. With no
    // keys it shows the whole list again.
    void choose(std::initializer_list<const char*> keys) {
        tap("btn_filter");
        tap("btn_reset_filter");
        for (const char* key : keys) {
            tap(fmt::format("Searching_{}", key));
        }
        tap("SearchingPanel/btn_close");
    }
};

TEST_F(ClassicTeam, SwapsStayOnTheScreenUntilTheyAreSavedIntoTheActiveDeck) {
    start_at("TeamEdit");
    shot();
    const server::Account before = account();
    auto expected = before.decks[1].units;

    // These two squares do not take each other's cards, so no comparison opens. The next drag does
    // open one, and cancelling it must leave slots 2 and 7 as they were.
    drag(tile(1).object(), square(3));
    EXPECT_FALSE(sees("Stats"));
    drag(tile(2).object(), square(7));
    tap("btn_cancel");
    drag(tile(1).object(), square(8));
    // The place is noted while the button is there, for a second tap on the same spot. A hasty
    // double tap must swap once: a second swap would put the two cards back.
    const Vec2 swap = wait_for("btn_swap").bounds().centre();
    tap("btn_swap");
    tap_at(swap);
    std::swap(expected[0], expected[7]);

    choose({"Queen", "Health"});
    ASSERT_GE(listed().size(), 2u);
    EXPECT_GT(listed().front().health, listed().back().health);
    // The exchange writes the new queen into the expected deck and hands back the one she
    // replaces, in slot 4, which is index 3.
    const int queen = listed().front().unit_id, old_queen = std::exchange(expected[3], queen);
    // Let go well away from the middle of the square, and still counted for slot 4.
    carry(queen, square(4) + Vec2(60, -90));
    shot("carrying");
    release();
    shot("swap");
    tap("btn_swap");
    // The filter for queens is still on, so the one who has just left the deck must appear in the
    // filtered list without a new search.
    EXPECT_EQ(listed().front().unit_id, old_queen);
    choose({});
    EXPECT_TRUE(is_listed(old_queen));
    EXPECT_FALSE(is_listed(queen));
    tap("btn_skill_show");
    shot("skills");
    tap("btn_skill_hide");
    EXPECT_FALSE(user().TeamEditSkillView);
    tap("btn_skill_show");
    EXPECT_TRUE(user().TeamEditSkillView);
    // Two swaps have been made on the screen by now, and the server still has the old deck.
    EXPECT_EQ(account().decks[1].units, before.decks[1].units);

    // The first save gets no reply, so the retry must end with the same deck as a save that went
    // through at once.
    network.lose_reply("setDeckUnits");
    tap("btn_home");
    tap("btn_retry");
    wait_for_scene("HomeScreen");
    EXPECT_EQ(account().decks[1].units, expected);
    EXPECT_EQ(account().decks[0].units, before.decks[0].units);
    // The client's team is keyed by slot from one, so Team[4] is the unit at expected[3].
    EXPECT_EQ(user().active_team().Team[4].unit_id, queen);
    // Leaving after a successful save turns the skill view off again. A refused save leaves it on,
    // which another test uses to tell the two ways out apart.
    EXPECT_FALSE(user().TeamEditSkillView);
}

TEST_F(ClassicTeam, ALevelIsBoughtAfterBrowsingAndShowsOnTileAndRow) {
    with_account([](server::Account& owner) { owner.runes = 5000; });
    start_at("TeamEdit");
    hold(tile(5).object(), 1.2f);
    // Read before browsing, as the price of the real next step, from level 2 to 3.
    const std::string price = text_of("btn_aufwerten/Text");
    // Eleven steps up from level 2 show level 13. The purchase must still start from the level the
    // card has, not from the one being looked at.
    for (int step = 0; step < 11; ++step) {
        tap("btn_right");
    }
    EXPECT_EQ(text_of("Upgrade_Card/txt_level"), tr(1020) + " 13");
    shot("details");
    tap("btn_aufwerten");
    EXPECT_EQ(text_of("txt_price"), price);
    EXPECT_EQ(text_of("Upgrade_To/txt_level"), tr(1020) + " 3");
    shot("upgrade");
    const Vec2 buy = wait_for("btn_buy").bounds().centre();
    tap("btn_buy");
    // A second tap where the buy button was must not buy again. Level 3 and a balance lowered by
    // one price, checked below, would both be wrong if it did.
    tap_at(buy);
    wait(0.6f);
    shot("upgraded", 0.1f);
    EXPECT_EQ(tile(5).face().level, 3);
    EXPECT_EQ(text_of("Upgrade_Currenzy_text"), std::to_string(5000 - std::stoi(price)));
    tap("CanvasUpgrade/btn_close");

    choose({"Common", "Level"});
    // A copy, because the row itself changes with the purchase and the old level is needed for
    // comparison. The card at the front must be one level short of its fusion, so that a single
    // purchase brings it to "MAX".
    const CardFace spare = listed().front();
    hold(cell_of(spare.unit_id), 1.2f);
    tap("btn_aufwerten");
    tap("btn_buy");
    wait_for("Needs_Fusion");
    EXPECT_EQ(text_of("btn_aufwerten/Text"), "MAX");
    shot("fusion-point", 2);
    EXPECT_EQ(listed().front().level, spare.level + 1);
    // At "MAX" the button clicks and opens nothing.
    const long before = clicks();
    tap("btn_aufwerten");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(sees("Upgrade_From_To"));
}

TEST_F(ClassicTeam, RefusalsChangeNothing) {
    with_account([](server::Account& owner) { owner.runes = 0; });
    start_at("TeamEdit");
    hold(tile(5).object(), 1.2f);
    tap("btn_aufwerten");
    // With no runes the balance after the purchase is 0 minus the price, and it is shown as a
    // negative number rather than hidden.
    EXPECT_EQ(text_of("txt_to"), "-" + text_of("txt_price"));
    tap("btn_buy");
    tap("Messagebox/btn_ok");
    EXPECT_EQ(tile(5).face().level, 2);
    tap("CanvasUpgrade/btn_close");

    // Another device sells the card that this one has just put into the deck.
    choose({"Rook"});
    const int rook = listed().back().unit_id;
    drop(rook, square(1));
    tap("btn_swap");
    // Removed on the server alone: the client still holds the rook in its deck, so the save on the
    // way home names a unit that the account no longer owns.
    with_account([&](server::Account& owner) { std::erase(owner.units, server::owned_unit(owner, rook)); });
    tap("btn_home");
    tap("Messagebox/btn_ok");
    wait_until("the loader", [] { return world().scene_name() == "GameStart_Loading"; });
}

// A refused deck save, from the home control or before a sale, shows the server's reason; once the player has
// read it, the loader comes at once, with no wall, and nothing else is sent.
TEST_F(ClassicTeam, ARefusedDeckSaveShowsWhyAndThenReloadsAtOnce) {
    for (const bool selling : {false, true}) {
        SCOPED_TRACE(selling ? "before a sale" : "home control");
        start_at("TeamEdit");
        const std::string last_scene = user().Last_scene;
        // Switched on as a marker. A normal way home would switch it off, so finding it still on
        // at the end shows that those steps were not run.
        tap("btn_skill_show");
        if (selling) {
            tap("TabPage_Sell");
            tap("Button_sell_common");
            // With an empty tray the sale would have nothing to do, and the refusal would not be
            // tested.
            ASSERT_FALSE(tray().empty());
        }
        network.refuse("setDeckUnits");
        // Counted just before the action, so that one more request at the end means the deck save
        // and no sale after it.
        const size_t sent = requests().size();
        if (selling) {
            tap("btn_sell");
            tap("btn_yes");
        } else {
            tap("btn_home");
        }
        EXPECT_EQ(wait_for("Messagebox")["Text_info"].text(), tr(1080));
        shot(selling ? "deck-save-refused-before-a-sale" : "deck-save-refused");
        // The message has to hold the screen for as long as the player reads it; the loader may
        // not come by itself.
        wait(2);
        EXPECT_EQ(world().scene_name(), "TeamEdit");
        tap("Messagebox/btn_ok");
        // A short limit instead of the usual one, so that a delay before the loader fails the
        // test.
        wait_until("the loader", [] { return world().scene_name() == "GameStart_Loading"; }, 0.1f);
        EXPECT_EQ(user().Last_scene, last_scene);
        EXPECT_TRUE(user().TeamEditSkillView);
        ASSERT_EQ(requests().size(), sent + 1);
        EXPECT_EQ(requests().back().endpoint, "setDeckUnits");
    }
}

TEST_F(ClassicTeam, TheTraySellsSwappedOutCardsButNoneOfAnotherDeck) {
    start_at("TeamEdit");
    const server::Account before = account();
    // Neither king can be sold at first: one stands in the first deck, the other in the active
    // one. The swap that follows frees the second king on the screen.
    const int first_king = before.decks[0].units[4], second_king = before.decks[1].units[4];
    choose({"King"});
    drop(listed().back().unit_id, square(5));
    tap("btn_swap");
    choose({});
    // The deck is showing, and this square lies where the tray would be on the other tab. The card
    // must go back to the list.
    drop(second_king, square(12));
    EXPECT_TRUE(tray().empty()) << "the hidden tray takes nothing";

    tap("TabPage_Sell");
    EXPECT_EQ(text_of("sellValue"), "+0");
    shot("empty-tray");
    // The active deck does not use this king, but the first deck does, so a message refuses him.
    // Choosing a whole rarity afterwards must pass over him too, without a message.
    drop(first_king, square(13));
    tap("Messagebox/btn_ok");
    tap("Button_sell_common");
    EXPECT_TRUE(is_listed(first_king));
    tap("Button_sell_none");
    EXPECT_EQ(text_of("sellCount"), "0");

    // This king left the deck in a swap that is not saved yet, and the tray takes him all the
    // same.
    drop(second_king, square(13));
    EXPECT_FALSE(sees("Stats")) << "nor does the hidden deck";
    tap("Button_sell_epic");
    // Counted before one card goes back, so count - 1 cards are sold. With 10 in the tray, 9 leave
    // the account, and the screen must show the old number of units minus 10 plus 1.
    const size_t count = tray().size();
    tap(find_all("btn_sellback").at(2));
    // A card sent back from the tray joins the end of the list.
    EXPECT_EQ(listed().back().card().rarity, 3);
    choose({});
    EXPECT_FALSE(is_listed(second_king));
    shot("tray");

    const int runes = std::stoi(text_of("sellValue"));
    // The sale saves the deck first, which frees the second king on the server before he is sold.
    tap("btn_sell");
    shot("sell-question");
    tap("btn_yes");
    wait_for("Tray_Empty");
    EXPECT_EQ(account().runes, before.runes + runes);
    EXPECT_EQ(text_of("playercap"), fmt::format("{}/100", before.units.size() - count + 1));
    EXPECT_EQ(text_of("sellValue"), "0");
    EXPECT_EQ(text_of("sellCount"), "0");
    EXPECT_FALSE(cards().Dic_invenarPlayer.contains(second_king));

    // Selling an empty tray must pass without a message, and the tabs must still work afterwards.
    tap("btn_sell");
    tap("btn_yes");
    tap("TabPage_Artefakte");
    EXPECT_FALSE(sees("Messagebox") || sees("PlayerScroller"));
    shot("artefacts");
}

TEST_F(ClassicTeam, TheListKeepsTheServersOrderAndFiltersByItsOwnRules) {
    // The server lists the units in an order of its own, which is not that of their ids.
    with_account([](server::Account& owner) { std::ranges::rotate(owner.units, owner.units.begin() + 20); });
    start_at("TeamEdit");
    std::vector<int> expected;
    for (const protocol::PlayerObj& unit : user().Player_inventory) {
        // Slot 0 means that the unit is not in the deck on the screen. Such units make up the
        // list, in the order the client received them.
        if (scripts().get<TeamEdit>().slot_of(unit.unit_id) == 0) {
            expected.push_back(unit.unit_id);
        }
    }
    const auto ids = [&] {
        std::vector<int> listed_ids;
        std::ranges::transform(listed(), std::back_inserter(listed_ids), &CardFace::unit_id);
        return listed_ids;
    };
    // Guards the test itself: if the ids happened to be in order, a list sorted by id would pass
    // unnoticed.
    ASSERT_FALSE(std::ranges::is_sorted(expected));
    EXPECT_EQ(ids(), expected);
    // The deck's cards count towards the limit too, although the list leaves them out.
    EXPECT_EQ(text_of("playercap"), fmt::format("{}/100", user().Player_inventory.size()));

    struct Case {
        std::vector<const char*> keys;
        std::function<bool(const CardFace&)> kept;
    };
    const auto race = [](const char* name) {
        return [name](const CardFace& face) { return face.card().race == name; };
    };
    // Keys of one group do not simply add up. Two races leave nothing, while of two rarities or
    // two kinds the one tapped second counts here.
    const Case cases[] = {
        {{"Ghost"}, race("Ghost")},
        {{"Ghost", "Beast"}, [](const CardFace&) { return false; }},
        {{"Common", "Rare"}, [](const CardFace& face) { return face.card().rarity == 2; }},
        {{"Pawns", "Knight"}, [](const CardFace& face) { return face.kind == "Knight"; }},
    };
    for (const Case& c : cases) {
        choose({});
        tap("btn_filter");
        tap("btn_reset_filter");
        for (const char* key : c.keys) {
            tap(fmt::format("Searching_{}", key));
        }
        tap("SearchingPanel/btn_close");
        std::vector<int> kept;
        // The rows are expected in the order of owned_cards(), with the deck's cards left out.
        for (const CardFace& face : owned_cards()) {
            if (std::ranges::count(expected, face.unit_id) > 0 && c.kept(face)) {
                kept.push_back(face.unit_id);
            }
        }
        EXPECT_EQ(ids(), kept) << c.keys.front() << " and " << c.keys.back();
    }

    // Of equal health, the server's order stands.
    choose({"Health"});
    std::vector<int> by_health = expected;
    std::ranges::stable_sort(by_health, std::greater(),
                             [](int unit_id) { return face_of_unit(unit_id).health; });
    EXPECT_EQ(ids(), by_health);
}

TEST_F(ClassicTeam, ListsStartAgainAtTheTopExceptWhereACardIsDroppedOnTheTray) {
    start_at("TeamEdit");
    tap("TabPage_Sell");
    // A row far enough down that the list has to scroll, without which keeping its place would
    // prove nothing. It is copied because the row leaves the list with the drop.
    const CardFace dropped = listed().at(14);
    const Vec2 from = cell_of(dropped.unit_id).bounds().centre();
    // Read between scrolling to the card and pressing it. The drop helper does both in one go, so
    // the gesture is written out here.
    const int first = first_in_view("PlayerScroller");
    ASSERT_GT(first, 0);
    press(from);
    move(from + Vec2(0, 120));
    move(wait_for("Scroller_Sell").bounds().centre());
    release();
    EXPECT_EQ(tray().back().unit_id, dropped.unit_id);
    EXPECT_EQ(first_in_view("PlayerScroller"), first) << "the list keeps its place";
    EXPECT_EQ(text_of("sellValue"), fmt::format("+{}", cards().prices(dropped.card().rarity, dropped.level).sale));
    EXPECT_EQ(text_of("sellCount"), "1");

    tap("Button_sell_common");
    // The tray is scrolled to row 4 further down, so it needs more than four cards.
    ASSERT_GT(tray().size(), 4u);
    EXPECT_EQ(list("SellScroller").offset(), 0) << "the tray shows its start";
    EXPECT_EQ(list("PlayerScroller").offset(), 0);

    // The offsets of the inventory and the tray after each.
    const auto scrolled_back = [&](const std::function<void()>& act) {
        list("PlayerScroller").jump_to(12);
        list("SellScroller").jump_to(4);
        wait(0.3f);
        act();
        return std::pair(list("PlayerScroller").offset(), list("SellScroller").offset());
    };
    EXPECT_EQ(scrolled_back([&] { tap("btn_skill_show"); }), std::pair(0.f, 0.f));
    EXPECT_EQ(scrolled_back([&] { tap("btn_skill_hide"); }), std::pair(0.f, 0.f));
    EXPECT_EQ(scrolled_back([&] { tap(find_all("btn_sellback").front()); }), std::pair(0.f, 0.f));
    // Just the inventory is compared, as the filter belongs to that list.
    EXPECT_EQ(scrolled_back([&] { choose({}); }).first, 0.f);
}

TEST_F(ClassicTeam, CardsFollowTheFingerAsTheScreenSays) {
    start_at("TeamEdit");
    // A tile is carried from the first move.
    const Vec2 from = tile(3).object().bounds().centre();
    press(from);
    move(from + Vec2(6, 4), 0.1f);
    ASSERT_TRUE(sees("Carried"));
    EXPECT_LT(glm::length(find("Carried").bounds().centre() - (from + Vec2(6, 4))), 1.f);
    release();
    EXPECT_FALSE(sees("Carried"));

    // A card lifted out of the list waits while the finger is back down by the list.
    const int unit = listed().at(2).unit_id;
    const Vec2 cell = cell_of(unit).bounds().centre();
    press(cell);
    move(cell + Vec2(0, 90), 0.1f);
    EXPECT_FALSE(sees("Carried")) << "not yet lifted";
    move(cell + Vec2(0, 160), 0.1f);
    ASSERT_TRUE(sees("Carried"));
    const Vec2 lifted = find("Carried").bounds().centre();
    // Only 60 above the cell the card stays where it was, although the finger has moved 200 to the
    // side. At 180 above, it catches up with the finger.
    move(cell + Vec2(200, 60), 0);
    EXPECT_EQ(find("Carried").bounds().centre(), lifted);
    move(cell + Vec2(200, 180), 0);
    EXPECT_LT(glm::length(find("Carried").bounds().centre() - (cell + Vec2(200, 180))), 1.f);
    release();

    // A long press opens the details without a sound.
    const long before = clicks();
    hold(tile(5).object(), 1.2f);
    wait_for("CanvasUpgrade");
    EXPECT_EQ(clicks(), before);
}

TEST_F(ClassicTeam, TabsTurnAsThePressBegins) {
    start_at("TeamEdit");
    const long before = clicks();
    press(wait_for("TabPage_Sell").bounds().centre());
    // The finger is still down: the tab must turn within two frames of the press, without waiting
    // for the release.
    frame();
    frame();
    EXPECT_TRUE(sees("Tab_Sell"));
    EXPECT_FALSE(sees("Tab_Deck"));
    move(wait_for("TabPage_Deck").bounds().centre());
    release();
    EXPECT_TRUE(sees("Tab_Sell")) << "letting go on another tab does nothing";
    tap("TabPage_Artefakte");
    EXPECT_TRUE(sees("Tab_Artefakte"));
    EXPECT_FALSE(sees("PlayerScroller"));
    EXPECT_EQ(clicks(), before);
}

TEST_F(ClassicTeam, TheDetailsBrowseLevelsSilentlyAndCloseAsTheScreenSays) {
    // Without runes the purchase near the end is sure to be refused, and browsing levels is free
    // anyway.
    with_account([](server::Account& owner) { owner.runes = 0; });
    start_at("TeamEdit");
    hold(tile(5).object(), 1.2f);
    EXPECT_EQ(text_of("Upgrade/txt_level"), "Stufe: 2");
    const auto& skill = tile(5).face().skills.at(0);
    EXPECT_EQ(text_of("Upgrade/pnl_Player_ATT_1_Info/Name"),
              fmt::format("{}: {}", get_skillname_from_xml_for_skill(skill.type), skill.attack));
    EXPECT_EQ(text_of("Upgrade/pnl_Player_ATT_1_Info/Energy"), fmt::format("-{}", skill.ecost));
    long before = clicks();
    // From level 2 the arrows lead to 3, 4 and back to 3.
    tap("btn_right");
    tap("btn_right");
    tap("btn_left");
    EXPECT_EQ(text_of("Upgrade/txt_level"), "Stufe: 3");
    EXPECT_EQ(clicks(), before) << "the arrows make no sound";

    // The flashes of the card's tiers: none, top and bottom, all four sides, and the figure at the top.
    const int rarity = tile(5).face().card().rarity, tier = rules::tier_size(rarity);
    const auto flashes = [&] {
        std::string shown;
        // Builds a short picture of the flashes, the first letter for one that shows and a dash
        // for one that does not, so "tb---" means top and bottom.
        for (const char* flash : {"top", "bottom", "left", "right", "player"}) {
            shown += sees(fmt::format("Upgrade_Card/Flash_{}", flash)) ? flash[0] : '-';
        }
        return shown;
    };
    // The levels lie at the edges of the tiers. With a tier size of 3 they are 3, 4, 7 and 9.
    const std::pair<int, const char*> tiers[] = {
        {tier, "-----"}, {tier + 1, "tb---"}, {2 * tier + 1, "tblr-"}, {3 * tier, "tblrp"}};
    for (const auto& [level, shown] : tiers) {
        // The number starts after the seven characters of "Stufe: ". The level is read again after
        // each tap, and the loop ends once it matches, so the level asked for must be one that the
        // arrows can reach.
        while (std::stoi(text_of("Upgrade/txt_level").substr(7)) != level) {
            tap(std::stoi(text_of("Upgrade/txt_level").substr(7)) < level ? "btn_right" : "btn_left");
        }
        EXPECT_EQ(flashes(), shown) << "level " << level;
    }

    // A refused purchase leaves the confirmation and the text part closed.
    tap("btn_aufwerten");
    tap("btn_buy");
    tap("Messagebox/btn_ok");
    wait(0.3f);
    EXPECT_FALSE(sees("Upgrade_From_To"));
    EXPECT_FALSE(sees("Upgrade"));
    EXPECT_TRUE(sees("CanvasUpgrade"));
    tap("CanvasUpgrade/btn_close");

    // The text part's own close hides it at once, without a sound.
    hold(tile(5).object(), 1.2f);
    before = clicks();
    tap("Upgrade_Back");
    EXPECT_FALSE(sees("Upgrade"));
    EXPECT_EQ(clicks(), before);
    tap("CanvasUpgrade/btn_close");
}

TEST_F(ClassicTeam, TheFirstVisitExplainsTheScreen) {
    preferences.set_int("T_Team", 0);
    start_at("TeamEdit");
    tap("btn_next");
    shot("tutorial-2");
    tap("btn_next");
    shot("tutorial-3");
    // Two pages on, the tutorial does not count as read yet; leaving the last page is what stores
    // the 1.
    EXPECT_EQ(preferences.get_int("T_Team"), 0);
    tap("btn_next");
    EXPECT_FALSE(sees("_Tutorial"));
    EXPECT_EQ(preferences.get_int("T_Team"), 1);
    // Its help starts the pages again from the first.
    tap("btn_help");
    EXPECT_EQ(text_of("info_page"), "1 / 3");
}

} // namespace
