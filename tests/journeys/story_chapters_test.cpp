#include "client/screens/story/story_rows.h"
#include "journeys/harness/bundles.h"
#include "journeys/harness/overflow.h"
#include "journeys/story_lists.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

/// The same chapters and missions, the chapters in the order given.
tables::Story reordered(const tables::Story& story, std::initializer_list<int> order) {
    const tables::Document source("story", "<story/>");
    tables::Story copy{.chapters = {}, .missions = story.missions};
    for (const int id : order) {
        copy.chapters.add(source.root(), id, story.chapters.at(id));
    }
    return copy;
}

} // namespace

TEST(StoryMode, ChaptersOpenInTableOrderAndEveryFinishedEntryCounts) {
    Player player;
    player.with_account([](server::Account& account) {
        for (int id = 100; id <= 107; ++id) {
            account.story[id] = all_won;
            account.story[id + 100] = {.normal = true};
        }
        account.energy.amount = 100;
    });
    player.start_at("StoryMissionen", [] {
        user().content.story = reordered(content().story, {1, 3, 2});
        // A second entry for a mission, won on normal only, ahead of the one that has won everything.
        user().UserStoryFinnished.insert(user().UserStoryFinnished.begin(), {103, {.normal = true}});
    });
    const auto locked = [&](int row) { return cell(player, "scroller_Story", row)["blockStrory"].active(); };
    // The third chapter stands before the second, which therefore cannot open it.
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(locked(1));
    EXPECT_FALSE(locked(2));
    // Only normal is won in every entry of every mission of the first chapter.
    const Object first = cell(player, "scroller_Story", 0);
    EXPECT_TRUE(first["bronze"].active());
    EXPECT_FALSE(first["silber"].active() || first["gold"].active() || first["diamand"].active());

    // The mission's row shows what any of its entries has won.
    open_first_chapter(player);
    // The last mission of the chapter comes first.
    const int row = 107 - 103;
    player.find("missions").get<RecyclingList>().jump_to(row);
    const Object mission = cell(player, "missions", row);
    ASSERT_EQ(mission["mission_id"].text(), mission_named(103));
    for (const char* difficulty : tables::difficulties) {
        EXPECT_TRUE(mission[difficulty]["won"].active()) << difficulty;
    }
    // Skipping follows the mission's last entry.
    player.tap(mission["hard"]["btn_fight"]);
    EXPECT_TRUE(player.sees("spipPanel"));
}

TEST(StoryMode, ADialogueReadWithoutADifficultyCountsAsDone) {
    Player player;
    player.with_account([](server::Account& account) { account.story = {{100, {}}}; });
    player.start_at("StoryMissionen");
    open_first_chapter(player);
    EXPECT_THAT(listed_missions(player), ElementsAre(mission_named(101), mission_named(100)));
    EXPECT_TRUE(player.can_reach(cell(player, "missions", 1)["btn_read_again"]));
}

TEST(StoryMode, EveryChapterAndMissionFitsItsCellInEveryLanguage) {
    Player player;
    player.start_at("StoryMissionen", [] {
        for (const tables::Story* story : {&content().story, &content().story_player}) {
            for (const tables::StoryMission& mission : story->missions) {
                user().UserStoryFinnished.push_back({mission.id, all_won});
            }
        }
    });
    for (const auto& [tab, name] :
         {std::pair("btn_up", "scroller_Story"), {"btn_down", "scroller_StoryPlayer"}}) {
        player.tap(tab);
        RecyclingList& chapters = player.find(name).get<RecyclingList>();
        for (int chapter = 0; chapter < chapters.count(); ++chapter) {
            chapters.jump_to(chapter);
            EXPECT_THAT(overflowing_texts(), ::testing::IsEmpty());
            EXPECT_EQ(chapters.cell_at(chapter)["story_tagline"].text(), tr(54));
            player.tap(chapters.cell_at(chapter)["btn_chapter"]);
            RecyclingList& missions = player.wait_for("missions").get<RecyclingList>();
            for (int row = 0; row < missions.count(); ++row) {
                missions.jump_to(row);
                EXPECT_THAT(overflowing_texts(), ::testing::IsEmpty());
            }
            player.tap("btn_back");
        }
    }
}

/// The downloader looks at the room for a mission's dialogue before it looks at the dialogue: too little is
/// told, for a second, also when the dialogue is on the device and nothing is fetched.
TEST(StoryMode, TooLittleRoomIsToldAlsoBeforeADialogueThatIsOnTheDevice) {
    Player player;
    player.start_at("StoryMissionen");
    open_first_chapter(player);
    player.device.storage_mb = 0;
    player.tap("btn_read");
    EXPECT_TRUE(player.sees("NoFreeSpace"));
    EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_3"), "0 MB");
    EXPECT_THAT(player.text_of("NoFreeSpace/txt_info_4"), ::testing::EndsWith(" MB"));
    player.wait_for_scene("StoryController");
    EXPECT_EQ(player.network.count("getUpdate"), 0);
}

/// The chapter cell and the mission cell show their ids, and a dialogue's cell and its opening the chapter
/// line as the table and the file write it, in every language.
TEST(StoryMode, ChapterLinesStandAsWritten) {
    for (const char* code : {"en", "de"}) {
        SCOPED_TRACE(code);
        Player player;
        player.with_account().preferences.set_text("Language", code);
        player.start_at("StoryMissionen");
        EXPECT_EQ(cell(player, "scroller_Story", 0)["story_id"].text(), "1");
        open_first_chapter(player);
        player.shot(fmt::format("dialogue-cell-{}", code));
        EXPECT_EQ(cell(player, "missions", 0)["s_world"].text(), content().story.missions.at(100).capter);
        EXPECT_EQ(cell(player, "missions", 0)["mission_id"].text(), "100");

        player.start_at("StoryController", [] {
            Story_Load::GetInstance().mission = 100;
            replace_in_bundle(
                bundle_file(story_bundle(100)), "StoryController.xml",
                "<d><backroundMusik>background_menu</backroundMusik><chapter>Kapitel 1</chapter>"
                "<title/><view><id>1</id><typ>intro</typ><en_text>Once</en_text></view></d>");
        });
        EXPECT_EQ(player.text_of("world"), "Kapitel 1");
        player.shot(fmt::format("dialogue-opening-{}", code));
    }
}
