#include <gmock/gmock.h>

#include "client/screens/story/story_rows.h"
#include "journeys/harness/bundles.h"
#include "journeys/reply_intake.h"

using namespace journey;

/// The report of a dialogue read brings the finished missions and the diamonds, and the panel shows what they
/// rose by; the rest of the reply is left.
TEST(StoryReplies, TheReportOfADialogueTakesTheFinishedMissionsAndTheDiamonds) {
    Player player;
    player.start_at("StoryController", [] {
        Story_Load::GetInstance().mission = 100;
        std::string intro;
        for (const std::string_view code : tables::languages) {
            intro += fmt::format("<{0}_text>Once</{0}_text>", code);
        }
        replace_in_bundle(
            bundle_file(story_bundle(100)), "StoryController.xml",
            "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/><view>"
            "<id>1</id><typ>intro</typ>" +
                intro + "</view></d>");
    });
    const Held before = held();
    player.network.edit_reply("finnishStory",
                              [](protocol::RootObject& reply) { make_foreign(reply.data.userdata); });
    for (int touch = 0; touch < 6 && player.network.count("finnishStory") == 0; ++touch) {
        player.tap_at({0, 0});
    }
    player.wait_for("reward_view");
    EXPECT_EQ(held(), taking(before, {"story", "diamonds"}));
    EXPECT_EQ(player.text_of("txt_diamonds"), fmt::format("+{}", 8888 - std::stoi(before.at("diamonds"))));
}
