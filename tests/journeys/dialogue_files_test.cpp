/*
 * Plays mission 100 from small story files written by the test, each odd in its own way, and
 * checks where touching stops and what ends the scene. Each case hands its text to
 * start_dialogue_file(), which puts it into the story's bundle during the scene's setup, then
 * touches through it and looks at the page on show, the scene switch and the number of
 * "finnishStory" reports. The Player of each block is gone before the next case makes its own.
 */
#include <gmock/gmock.h>

#include "journeys/dialogue_steps.h"

using namespace journey;

TEST(Dialogue, StopsAtAViewNumberedOutOfTurnAndCountsItsEnd) {
    {
        Player player;
        start_dialogue_file(player, [] {
            // The second line has a text in another language only.
            const std::string other = other_language();
            // The second view is numbered 02 where 2 would be its turn, so its page is never
            // played.
            return "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/>"
                   "<view><id>1</id><typ>text</typ><message><text><id>1</id><unit>1</unit>" +
                   in_every_language("_text", "First") + "</text><text><id>2</id><" + other +
                   "_text>Second</" + other +
                   "_text></text></message></view><view><id>02</id><typ>intro</typ>" +
                   in_every_language("_text", "Never") + "</view></d>";
        });
        // One touch leaves the opening, the second starts the line and the third completes it. The
        // fourth reaches the line without a text, which leaves "First" standing fully revealed but
        // still adds a row to the log.
        touch(player, 3);
        EXPECT_EQ(player.text_of("dialog_text"), "First");
        touch(player);
        EXPECT_EQ(player.text_of("dialog_text"), "First");
        EXPECT_LT(typed(player), 0);

        player.tap("btn_menue");
        player.tap("btn_log");
        const RecyclingList& log = player.wait_for("story_log_controller").get<RecyclingList>();
        ASSERT_EQ(log.count(), 2);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(log.cell_at(row)["log_text"].text(), "First");
            EXPECT_EQ(log.cell_at(row)["log_name"].text(), "Bibbo");
        }
        player.tap("story_log/btn_close");
        touch(player, 5);
        EXPECT_FALSE(player.sees("story_intro") || scenes().switching());
        // The mission has not been read before, so an end would have sent a report.
        EXPECT_EQ(player.network.count("finnishStory"), 0);
    }
    {
        // An intro page without a text in the player's language never comes, so the scene never ends.
        Player player;
        start_dialogue_file(player, [] {
            const std::string other = other_language();
            return "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/"
                   "><view><id>1</id>"
                   "<typ>intro</typ><" +
                   other + "_text>Elsewhere</" + other + "_text></view></d>";
        });
        touch(player, 4);
        EXPECT_FALSE(player.sees("story_intro") || player.sees("showDiamands"));
        EXPECT_EQ(player.network.count("finnishStory"), 0);
    }

    {
        // A comment beside the views counts as a child of the file, so no touch ever ends it; only the skip
        // does.
        Player player;
        start_dialogue_file(player, [] {
            std::string file =
                "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/>"
                "<!-- draft -->";
            for (const int view : {1, 2, 3}) {
                file += fmt::format("<view><id>{}</id><typ>intro</typ>{}</view>", view,
                                    in_every_language("_text", fmt::format("Page {}", view)));
            }
            return file + "</d>";
        });
        // One touch for the opening and one for each page. The file has seven children, which less
        // a header of three promise four views, and the fourth never comes.
        touch(player, 4);
        EXPECT_EQ(player.text_of("story_intro/text"), "Page 3");
        touch(player, 5);
        EXPECT_FALSE(player.sees("showDiamands") || scenes().switching());
        EXPECT_EQ(player.network.count("finnishStory"), 0);
        player.tap("btn_menue");
        player.tap("btn_skip");
        EXPECT_EQ(player.network.count("finnishStory"), 1);
    }

    // Without its chapter the header is one short, so the touch that would play the last view ends the scene.
    Player player;
    start_dialogue_file(player, [] {
        std::string file = "<d><backroundMusik>background_menu</backroundMusik><title/>";
        for (const int view : {1, 2}) {
            file += fmt::format("<view><id>{}</id><typ>intro</typ>{}</view>", view,
                                in_every_language("_text", fmt::format("Page {}", view)));
        }
        return file + "</d>";
    });
    // For a mission already read, the end switches scenes at once instead of showing the reward
    // first.
    user().UserStoryFinnished.push_back({100, {}});
    // Four children less a header of three leave one view: the opening, then Page 1, and the third
    // touch ends the scene with Page 2 unplayed.
    touch(player, 2);
    EXPECT_EQ(player.text_of("story_intro/text"), "Page 1");
    touch(player);
    EXPECT_TRUE(scenes().switching());
    EXPECT_FALSE(player.sees("story_intro"));
}
