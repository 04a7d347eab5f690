#include <gmock/gmock.h>

#include "client/screens/story/story_rows.h"
#include "journeys/harness/bundles.h"
#include "journeys/harness/overflow.h"
#include "journeys/harness/player.h"

using namespace journey;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

void start_dialogue(Player& player, int mission) {
    player.start_at("StoryController", [&] { Story_Load::GetInstance().mission = mission; });
}

void touch(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) {
        player.tap_at({0, 0});
    }
}

/// How many characters of the line have been typed; negative once all have.
int typed(Player& player) {
    return player.wait_for("dialog_text").get<Text>().revealed;
}

int log_rows(Player& player) {
    return player.wait_for("story_log_controller").get<RecyclingList>().count();
}

/// The text in every language, as an element of each, named by the code and `suffix`.
std::string in_every_language(const std::string& suffix, const std::string& text) {
    std::string elements;
    for (const std::string_view code : tables::languages) {
        elements += fmt::format("<{0}{1}>{2}</{0}{1}>", code, suffix, text);
    }
    return elements;
}

/// A language that is not the player's.
std::string other_language() {
    return user().User_language == "en" ? "de" : "en";
}

/// Plays mission 100 from the file that `write` gives, in place of its own.
void start_dialogue_file(Player& player, const std::function<std::string()>& write) {
    player.start_at("StoryController", [&] {
        Story_Load::GetInstance().mission = 100;
        replace_in_bundle(bundle_file(story_bundle(100)), "StoryController.xml", write());
    });
}

} // namespace

TEST(Dialogue, IsReadTouchByTouchAndPaysForTheFirstReading) {
    Player player;
    start_dialogue(player, 100);
    const int diamonds = user().Diamand;
    EXPECT_EQ(player.text_of("titel"), tr(content().story.missions.at(100).titel));
    player.shot("opening");
    touch(player, 2);
    player.shot("intro");

    touch(player);
    const int before = typed(player);
    player.wait(1);
    EXPECT_NEAR(typed(player) - before, 20, 1);
    EXPECT_EQ(player.text_of("dialog_name"), "Bibbo");
    EXPECT_THAT(player.mixer.played, Contains(HasSubstr("player_1_sound_voice")));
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
    touch(player, 8 * 2 + 1);
    player.shot("showcase-left");
    touch(player);
    EXPECT_FALSE(player.sees("showcase_left"));
    player.shot("animation", 2.5f);

    touch(player, 3);
    EXPECT_EQ(player.text_of("txt_diamonds"), "+30");
    player.shot("reward");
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
    touch(player, 2);
    // A touch during the pause goes on at once, and the pause does not then cut the new line short.
    touch(player);
    player.wait(1.5f);
    EXPECT_GT(typed(player), 0);
    player.tap("btn_log");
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
    player.network.refuse("finnishStory");
    player.network.hold("finnishStory");
    player.tap("btn_skip");
    // The panel is up while the report is on its way; what it paid shows only with the reply.
    EXPECT_TRUE(player.sees("showDiamands"));
    EXPECT_FALSE(player.sees("reward_view"));
    player.network.release("finnishStory");
    player.tap("Messagebox/btn_ok");
    player.wait(4);
    EXPECT_EQ(world().scene_name(), "StoryController");
    EXPECT_FALSE(scenes().switching());
    EXPECT_TRUE(player.sees("reward_refused"));
    EXPECT_FALSE(player.sees("reward_view"));
    player.shot("refused");

    player.tap("btn_skip");
    EXPECT_EQ(player.text_of("txt_diamonds"), "+30");
    EXPECT_TRUE(player.sees("1413_back_to_missions"));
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
        user().UserStoryFinnished.push_back({307, {}});
    });
    for (int step = 0; !scenes().switching(); ++step) {
        ASSERT_LT(step, 40);
        touch(player);
    }
    EXPECT_FALSE(player.sees("story_intro"));
    player.wait_for_scene("StoryMissionen");
}

TEST(Dialogue, StopsAtAViewNumberedOutOfTurnAndCountsItsEnd) {
    {
        Player player;
        start_dialogue_file(player, [] {
            // The second line has a text in another language only.
            const std::string other = other_language();
            return "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/>"
                   "<view><id>1</id><typ>text</typ><message><text><id>1</id><unit>1</unit>" +
                   in_every_language("_text", "First") + "</text><text><id>2</id><" + other + "_text>Second</" +
                   other + "_text></text></message></view><view><id>02</id><typ>intro</typ>" +
                   in_every_language("_text", "Never") + "</view></d>";
        });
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
        EXPECT_EQ(player.network.count("finnishStory"), 0);
    }
    {
        // An intro page without a text in the player's language never comes, so the scene never ends.
        Player player;
        start_dialogue_file(player, [] {
            const std::string other = other_language();
            return "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/><view><id>1</id>"
                   "<typ>intro</typ><" + other + "_text>Elsewhere</" + other + "_text></view></d>";
        });
        touch(player, 4);
        EXPECT_FALSE(player.sees("story_intro") || player.sees("showDiamands"));
        EXPECT_EQ(player.network.count("finnishStory"), 0);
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
    user().UserStoryFinnished.push_back({100, {}});
    touch(player, 2);
    EXPECT_EQ(player.text_of("story_intro/text"), "Page 1");
    touch(player);
    EXPECT_TRUE(scenes().switching());
    EXPECT_FALSE(player.sees("story_intro"));
}

TEST(Dialogue, PlaysWithoutTheBundlesOfItsCards) {
    Player player;
    player.start_at("StoryController", [] {
        Story_Load::GetInstance().mission = 100;
        for (const int card : {1, 11, 48}) {
            std::filesystem::remove(bundle_file(card_bundle(card)));
        }
    });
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
            user().UserStoryFinnished.push_back({mission.id, {}});
            Story_Load::GetInstance().mission = mission.id;
            for (const std::string_view code : tables::languages) {
                SCOPED_TRACE(fmt::format("{} in {}", mission.id, code));
                user().User_language = code;
                world().load_scene("StoryController");
                player.wait_for_scene("StoryController");
                for (int step = 0; !scenes().switching(); ++step) {
                    ASSERT_LT(step, 100);
                    EXPECT_THAT(overflowing_texts(), IsEmpty());
                    if (code == "en" && mission.id != 100 && player.sees("Player_Name")) {
                        player.shot(fmt::format("showcase-{}-{}", mission.id, step));
                    }
                    touch(player);
                }
                player.wait_for_scene("StoryMissionen");
            }
        }
    }
    EXPECT_EQ(player.network.count("finnishStory"), 0);
}

