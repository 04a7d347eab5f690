/*
 * Drives the hub's windows through a scripted player: the first guide, the daily calendar, the
 * inbox, the news and the hangar. A test prepares the account, the preferences or the server's
 * replies, enters the hub, and then taps its way through a window. Checks compare what the screen
 * shows with the client's `user()` or the server's `player.account()`, so a window that looks
 * right over wrong data still fails. Replies are altered before the tap whose outcome depends on
 * them.
 */
#include <gmock/gmock.h>

#include "engine/draw/letters.h"
#include "journeys/harness/page_view.h"
#include "journeys/harness/player.h"
#include "support/date_time.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::EndsWith;

namespace {

// Looks the list up anew on each call, waiting until it is there, so a row is never taken from a
// window that has since been closed or rebuilt. Rows count from 0.
Object cell(Player& player, const std::string& list, int index) {
    return player.wait_for(list).get<RecyclingList>().cell_at(index);
}

} // namespace

TEST(HubWindows, ANewPlayerIsLedToTheStoryBeforeAnyCalendar) {
    // One wide and one 4:3 window, each with a fresh player, because the hint's place relative to
    // the labels depends on the window's shape.
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        player.window_size = window;
        player.wants_hints = true;
        player.with_account([](server::Account& account) { account.calendar = {}; });
        player.preferences.set_int("T_Homescreen", 0);
        player.start_at_hub();
        for (const char* button : {"btn_next", "btn_next", "btn_next", "btn_check"}) {
            player.shot("tutorial-" + player.text_of("info_page").substr(0, 1));
            player.tap(button);
        }
        // A hint points at its target without covering what the player has to read.
        const auto expect_clear_of = [&](std::initializer_list<const char*> names) {
            // The text's parent is measured, so the whole bubble counts and not just its words. It
            // is found again on each call because the guide has moved on to another hint by the
            // second one.
            const Rect bubble = player.find("Panel_Tutorial_STEP/Text").parent().bounds();
            for (const char* name : names) {
                EXPECT_TRUE(bubble.intersection(player.find(name).bounds()).empty()) << name;
            }
        };
        player.shot(fmt::format("hint-fight-{}x{}", window.x, window.y));
        // The hint's copy of the button lies on the hub's own, and its arrow between the labels above.
        const Rect arrow = player.find("Arrow").bounds(), copy = player.find("hint_fight").bounds();
        // The arrow's picture has clear margins at its sides.
        const Rect drawn = Rect::around(arrow.centre(), arrow.size() * Vec2(0.7f, 1));
        EXPECT_LT(glm::distance(copy.centre(), player.find("btn_fight").bounds().centre()), 1);
        // The height is taken from the copy itself, so this tests only that the arrow's middle
        // lies within the button's width.
        EXPECT_TRUE(copy.contains({arrow.centre().x, copy.max.y}));
        for (const char* label : {"1184_idle_event", "2500_classic"}) {
            const Object text = player.find(label);
            // Measures the laid-out lines instead of the label's own rectangle, which may reach
            // further than its letters. Their corners are local to the text and must be turned
            // into world positions before they can be compared with the arrow.
            const Rect box = text.get<Text>().layout().lines().bounds;
            const Rect letters{Vec2(text.to_world(Vec3(box.min, 0))), Vec2(text.to_world(Vec3(box.max, 0)))};
            EXPECT_TRUE(drawn.intersection(letters).empty()) << label;
        }
        expect_clear_of({"_EventStep", "_EventStaffel", "_EventFILLER", "btn_classic", "hint_fight"});
        EXPECT_FALSE(player.sees("_LoginBonusWindow"));
        EXPECT_FALSE(player.can_reach(player.find("btn_shop")));
        player.tap("hint_fight");
        player.shot("hint-story");
        expect_clear_of({"1189_from_level_2", "1190_from_level_8", "hint_story"});
        player.tap("hint_story");
        player.wait_for_scene("StoryMissionen");
        EXPECT_EQ(player.preferences.get_int("MainScreen_STEP"), 1);
    }
}

TEST(HubWindows, TheCalendarOpensOnceOnEachNewDay) {
    Player player;
    player.with_account([](server::Account& account) { account.calendar.days = 7; });
    const int gold = player.account().gold;
    // The account starts with 7 days, so the first pass shows 8 cleared days with the focus on day
    // 9, and the second 9 with the focus on day 10.
    for (const int day : {8, 9}) {
        player.pass_time(24h);
        player.start_at_hub();
        EXPECT_EQ(player.find_all("Clear").size(), day);
        EXPECT_TRUE(player.sees(fmt::format("Day_{}/Focus", day + 1)));
        player.shot("calendar");
        player.tap("Login_Button_Close");
    }
    // The gold was noted before the first pass, so this covers both days: entry 9 alone may add to
    // it, and only once.
    EXPECT_EQ(user().Gold, gold + content().calendar.at(9).value);

    // Leaving the hub and coming back on the same day must not open the calendar again.
    player.tap("btn_settings");
    player.tap("btn_back");
    player.wait_for_scene("MainScreen");
    EXPECT_FALSE(player.sees("_LoginBonusWindow"));
}

TEST(HubWindows, MessagesAreReadClaimedAndDeleted) {
    Player player;
    player.with_account([](server::Account& account) {
        account.inbox.push_back({.id = 999, .check = true, .typ = "admin"});
        account.inbox.push_back({.id = 2, .rank = 11, .check = true, .typ = "event"});
    });
    player.start_at_hub();
    player.wait_for("_mark_present");
    player.tap("btn_messages");
    player.shot("inbox");
    EXPECT_EQ(player.find_all("theTitle").size(), 2);

    // The list runs newest first, so row 0 is the event message added last, whose text carries the
    // rank 11. It has nothing to claim and can only be deleted.
    player.tap(cell(player, "ScrollerPresents", 0));
    EXPECT_THAT(player.text_of("messageMessage"), ::testing::HasSubstr("11"));
    EXPECT_FALSE(player.sees("m_activate"));
    player.tap("m_delete");

    const int gold = user().Gold;
    // Row 0 means the other message only after the deletion has gone through, so the next tap has
    // to wait for the empty detail.
    player.wait_for("choose_message");
    player.tap(cell(player, "ScrollerPresents", 0));
    player.shot("message");
    // The first claim gets no answer and is sent again by the retry. The gold must still rise by
    // 1000 once, not by 2000.
    player.network.lose_reply("activateMessage");
    player.tap("m_activate");
    player.tap("btn_retry");
    player.wait_for("theMessageCheckmarkIcon");
    EXPECT_EQ(user().Gold, gold + 1000);
    EXPECT_FALSE(player.sees("_mark_present"));
}

TEST(HubWindows, EveryTableEntryOfAMessageGivesARowAndTheLastRowFillsTheDetail) {
    Player player;
    player.with_account([](server::Account& account) {
        account.inbox = {{.id = 2, .rank = 11, .check = true, .typ = "event"}};
    });
    player.start_at_hub();
    player.wait_for("_mark_news");
    std::vector<tables::Message>& messages = client::user().content.messages;
    // A copy, so the edits leave the original entry alone and the push cannot invalidate it. Both
    // entries share id 2, which turns the single inbox message into two rows.
    tables::Message again = *std::ranges::find(messages, 2, &tables::Message::id);
    again.title.translations.fill("Again");
    again.text.translations.fill("Later entry");
    messages.push_back(again);
    player.tap("btn_messages");
    ASSERT_EQ(player.find_all("theTitle").size(), 2);
    // The list runs newest first, so the later entry's row comes first.
    EXPECT_EQ(cell(player, "ScrollerPresents", 0)["theTitle"].text(), "Again");
    player.tap(cell(player, "ScrollerPresents", 0));
    // Although the tapped row is titled "Again", the detail shows the original entry, whose row is
    // the last in the list.
    EXPECT_NE(player.text_of("messageMessage"), "Later entry");
    EXPECT_THAT(player.text_of("messageMessage"), ::testing::HasSubstr("11"));
}

TEST(HubWindows, NewsAreFilteredAndOpenOnlyWebPages) {
    Player player;
    player.start_at_hub();
    player.wait_for("_mark_news");
    player.network.edit_reply("setGameNews", [](protocol::RootObject& reply) {
        reply.data.game_news.back().news_url = "ZmlsZTovLy9ldGMvcGFzc3dk"; // a file:// address
    });
    player.tap("btn_news");
    player.shot("news");
    // The date as the server writes it: the newest, nine days before the server's day.
    EXPECT_EQ(
        cell(player, "ScrollerNews", 0)["txt_newsDate"].text(),
        support::format_date(std::chrono::floor<std::chrono::days>(player.now()) - std::chrono::days(9)) +
            " 09:00:00");
    player.tap(cell(player, "ScrollerNews", 0));
    player.tap("Tap_Events");
    EXPECT_EQ(player.find_all("txt_newsTitel").size(), 1);
    player.tap(cell(player, "ScrollerNews", 0));
    EXPECT_THAT(shown_page(player), EndsWith("/news/events/#" + language()));
    close_page_view(player);
    // Checked after both taps on an announcement, so neither may have handed a link to the device.
    EXPECT_TRUE(player.links.opened.empty());
    // Opened again, the tab stays lit and the reply shows every announcement.
    player.tap("canvas_news/btn_close");
    player.tap("btn_news");
    player.wait(0.3f);
    EXPECT_TRUE(player.sees("Tap_Events/Focus"));
    EXPECT_GT(player.find_all("txt_newsTitel").size(), 1);

    player.start_at_hub();
    // An absent mark cannot be waited for, so it gets a second in which it could have appeared.
    player.wait(1);
    EXPECT_FALSE(player.sees("_mark_news"));
}

TEST(HubWindows, TheHangarSavesOnlyAChangedChoice) {
    Player player;
    player.with_account([](server::Account& account) { account.level = 15; });
    player.start_at_hub();
    player.tap("_Ufo");
    player.tap("btn_save");
    player.tap("_Ufo");
    player.tap(cell(player, "playerProfilController", 1));
    player.tap("_panelUfoPlayer/btn_close");
    // Covers both visits: saving without a change, and closing after a change without saving.
    EXPECT_EQ(player.network.count("setSettings"), 0);
    EXPECT_EQ(player.text_of("_UfoBonus/bonus_val"), "+5%");

    player.tap("_UfoBonus");
    player.tap(cell(player, "playerProfilController", 2));
    player.shot("pilots");
    player.tap("tab_ufo");
    player.tap(cell(player, "playerUfoController", 4));
    player.shot("ufos");
    // Only the first save is refused. The second follows without choosing again, so the window has
    // to keep the choice through the error.
    player.network.refuse("setSettings");
    player.tap("btn_save");
    player.tap("btn_ok");
    player.tap("btn_save");
    player.shot("new-ufo");
    EXPECT_EQ(player.text_of("_UfoBonus/bonus_val"), "+6");
    // Rows count from 0, so the cell at index 4 is ufo 5.
    EXPECT_EQ(player.account().ufo, 5);
    EXPECT_NE(player.account().avatar, content().starter.avatar);
}
