/*
 * Walks through the story scene as a player does, by touch, in automatic mode and by skipping, and
 * checks what is shown, logged, heard and paid. Most cases play mission 100, whose touches are
 * counted out exactly, so a change to its script shifts the numbers here. Whether a mission is
 * already in UserStoryFinnished decides its end: an unread one reports "finnishStory" and shows
 * the reward before leaving, a read one switches scenes at once and reports nothing.
 */
#include <gmock/gmock.h>

#include "journeys/dialogue_steps.h"
#include "journeys/harness/overflow.h"

using namespace journey;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(Dialogue, IsReadTouchByTouchAndPaysForTheFirstReading) {
    Player player;
    start_dialogue(player, 100);
    const int diamonds = user().Diamand;
    EXPECT_EQ(player.text_of("titel"), tr(content().story.missions.at(100).titel));
    player.shot("opening");
    touch(player, 2);
    player.shot("intro");

    // The third touch starts the first line, which is typed at 20 characters a second.
    touch(player);
    const int before = typed(player);
    player.wait(1);
    EXPECT_NEAR(typed(player) - before, 20, 1);
    EXPECT_EQ(player.text_of("dialog_name"), "Bibbo");
    EXPECT_THAT(player.mixer.played, Contains(HasSubstr("player_1_sound_voice")));
    // A touch while a line is being typed completes it and does not go on, so a line takes two
    // touches: one to start it, one to reveal it.
    touch(player);
    EXPECT_LT(typed(player), 0);
    EXPECT_EQ(player.text_of("dialog_name"), "Bibbo");
    player.shot("left");

    touch(player, 2);
    EXPECT_TRUE(player.sees("dialog_player_2"));
    EXPECT_FALSE(player.sees("dialog_player_1"));
    player.shot("right");
    touch(player);
    EXPECT_THAT(player.text_of("showcase_right/Player_Name"), HasSubstr("Maxivisor"));
    player.shot("showcase-right", 0.9f);
    // Eight lines of two touches each, the first of which also closes the showcase on the right,
    // and one more touch to open the one on the left.
    touch(player, 8 * 2 + 1);
    player.shot("showcase-left");
    touch(player);
    EXPECT_FALSE(player.sees("showcase_left"));
    player.shot("animation", 2.5f);

    touch(player, 3);
    EXPECT_EQ(player.text_of("txt_diamonds"), "+30");
    player.shot("reward");
    // After the reward the scene leaves without another touch.
    player.wait_for_scene("StoryMissionen");
    EXPECT_EQ(player.network.count("finnishStory"), 1);
    EXPECT_EQ(user().Diamand, diamonds + 30);
}

TEST(Dialogue, AutomaticModeWaitsForTheLogAndAtAShowcase) {
    Player player;
    start_dialogue(player, 100);
    player.tap("btn_menue");
    player.tap("btn_log");
    EXPECT_EQ(log_rows(player), 0);
    player.tap("story_log/btn_close");

    player.tap("btn_automatic");
    touch(player, 3);
    player.shot("menu");
    player.tap("btn_log");
    // Automatic mode stands still while the log is open: ten seconds on, there is still the one
    // row and the same speaker.
    player.wait(10);
    EXPECT_EQ(log_rows(player), 1);
    EXPECT_EQ(player.text_of("dialog_name"), "Bibbo");
    player.tap("story_log/btn_close");

    player.wait(15);
    EXPECT_TRUE(player.sees("showcase_right"));
    // The log hides the showcase with its effect, and brings it back.
    player.tap("btn_log");
    EXPECT_FALSE(player.sees("showcase_right") || player.sees("touch_handler"));
    player.tap("story_log/btn_close");
    EXPECT_TRUE(player.sees("showcase_right") && player.sees("touch_handler"));
    // The first touch closes the showcase and starts the third line, the second completes it,
    // which begins the pause of automatic mode.
    touch(player, 2);
    // A touch during the pause goes on at once, and the pause does not then cut the new line short.
    touch(player);
    // In 1.5 s about 30 characters are typed. A line cut short would be fully revealed, and
    // typed() would be negative.
    player.wait(1.5f);
    EXPECT_GT(typed(player), 0);
    player.tap("btn_log");
    // Two lines before the showcase and two after it; the showcase itself adds no row.
    EXPECT_EQ(log_rows(player), 4);
    player.shot("log");
}

TEST(Dialogue, SkipEndsAtOnceAndARefusedReportWaitsUnderItsPanelForTheNextSkip) {
    {
        Player player;
        player.start_at("StoryController", [] {
            Story_Load::GetInstance().mission = 100;
            user().UserStoryFinnished.push_back({100, {}});
        });
        touch(player, 3);
        player.tap("btn_menue");
        player.tap("btn_skip");
        EXPECT_TRUE(scenes().switching());
        EXPECT_EQ(background_music().clip.name(), "background_menu");
        EXPECT_EQ(player.network.count("finnishStory"), 0);
    }

    Player player;
    start_dialogue(player, 100);
    touch(player, 3);
    player.tap("btn_menue");
    // The reply is both refused and held back, so that the panel can be seen before the refusal
    // arrives.
    player.network.refuse("finnishStory");
    player.network.hold("finnishStory");
    player.tap("btn_skip");
    // The panel is up while the report is on its way; what it paid shows only with the reply.
    EXPECT_TRUE(player.sees("showDiamands"));
    EXPECT_FALSE(player.sees("reward_view"));
    player.network.release("finnishStory");
    player.tap("Messagebox/btn_ok");
    // A paid reward would leave the scene by itself; after a refusal it stays, however long the
    // player waits, until the next skip sends the report again.
    player.wait(4);
    EXPECT_EQ(world().scene_name(), "StoryController");
    EXPECT_FALSE(scenes().switching());
    EXPECT_TRUE(player.sees("reward_refused"));
    EXPECT_FALSE(player.sees("reward_view"));
    player.shot("refused");

    player.tap("btn_skip");
    EXPECT_EQ(player.text_of("txt_diamonds"), "+30");
    EXPECT_TRUE(player.sees("1413_back_to_missions"));
    // A skip while the reward is on show neither hurries the leaving nor reports again: the two
    // reports counted below are the refused one and the paid one.
    player.tap("btn_skip");
    player.wait(2.5f);
    EXPECT_FALSE(scenes().switching());
    player.wait_for_scene("StoryMissionen");
    EXPECT_EQ(player.network.count("finnishStory"), 2);
    EXPECT_TRUE(user().finished(100));
}

TEST(Dialogue, TheTouchThatEndsTheSceneTakesTheLastIntroPageAway) {
    Player player;
    player.start_at("StoryController", [] {
        Story_Load::GetInstance().mission = 307;
        // Marked as read, so that the last touch starts the switch directly and no reward panel
        // comes between.
        user().UserStoryFinnished.push_back({307, {}});
    });
    for (int step = 0; !scenes().switching(); ++step) {
        // The bound makes a scene that never ends fail here instead of looping forever.
        ASSERT_LT(step, 40);
        touch(player);
    }
    EXPECT_FALSE(player.sees("story_intro"));
    player.wait_for_scene("StoryMissionen");
}

TEST(Dialogue, PlaysWithoutTheBundlesOfItsCards) {
    Player player;
    player.start_at("StoryController", [] {
        Story_Load::GetInstance().mission = 100;
        // The bundles must go before the scene loads, hence within the setup.
        for (const int card : {1, 11, 48}) {
            std::filesystem::remove(bundle_file(card_bundle(card)));
        }
    });
    // Three touches to the first line, one to complete it, two for the second line and one for the
    // showcase. The sprite still has a picture, and only the voices are missing.
    touch(player, 7);
    EXPECT_TRUE(player.wait_for("showcase_right/Player_Sprite").get<Image>().picture);
    EXPECT_THAT(player.mixer.played, ::testing::Not(Contains(HasSubstr("_sound_"))));
}

TEST(Dialogue, EveryOnePlaysToItsEndInEveryLanguage) {
    Player player;
    player.start_at_hub();
    for (const tables::Story* story : {&content().story, &content().story_player}) {
        for (const tables::StoryMission& mission : story->missions) {
            if (mission.is_battle()) {
                continue;
            }
            // Marked as read, each mission ends without a report or a reward, which the count of
            // zero at the end confirms.
            user().UserStoryFinnished.push_back({mission.id, {}});
            Story_Load::GetInstance().mission = mission.id;
            for (const std::string_view code : tables::languages) {
                SCOPED_TRACE(fmt::format("{} in {}", mission.id, code));
                user().User_language = code;
                world().load_scene("StoryController");
                player.wait_for_scene("StoryController");
                for (int step = 0; !scenes().switching(); ++step) {
                    ASSERT_LT(step, 100);
                    // Looked at before every touch, so each step of the scene is checked in each
                    // language.
                    EXPECT_THAT(overflowing_texts(), IsEmpty());
                    if (code == "en" && mission.id != 100 && player.sees("Player_Name")) {
                        player.shot(fmt::format("showcase-{}-{}", mission.id, step));
                    }
                    touch(player);
                }
                // The switch must be over before the next scene loads: while it still runs, the
                // loop above would end without a single touch.
                player.wait_for_scene("StoryMissionen");
            }
        }
    }
    EXPECT_EQ(player.network.count("finnishStory"), 0);
}
