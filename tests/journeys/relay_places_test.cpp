#include <gtest/gtest.h>

#include "journeys/harness/player.h"
#include "server/core/call.h"
#include "server/progression/periods.h"

using namespace journey;

namespace {

/// Also while the image is hidden.
Picture shown_on(const std::string& image) {
    return Object(&world().root()).find(image).get<Image>().picture;
}

/// Where the status puts the player decides how the map comes in: by the stage and the place alone, whatever
/// the map's number is.
TEST(Relay, TheStageAndThePlaceDecideHowTheMapComesIn) {
    struct Case {
        int stage;
        std::string place;
        /// The background as the scene first shows it, and whether the planets of a flight are prepared.
        std::string first_background;
        bool flies;
    };
    const std::string map_3 = "Arena_Planet_3_BattleField";
    for (const auto& [stage, place, first_background, flies] :
         {Case{1, "left", map_3, false}, Case{7, "left", "Arena_Planet_2_BattleField", true},
          Case{8, "middle", map_3, false}, Case{9, "right", map_3, false}, Case{8, "aside", map_3, false}}) {
        SCOPED_TRACE(fmt::format("stage {} at {}", stage, place));
        Player player;
        player.with_account([](server::Account& account) { account.energy.amount = 20; });
        player.server.run_as(player.credentials.user_id,
                             [](server::Call& call) { server::this_week(call, call.account()); });
        player.network.edit_reply("getEventStaffelStatus", [&](protocol::RootObject& reply) {
            reply.data.eventdata.event_stage = stage;
            reply.data.eventdata.event_background_position = place;
            reply.data.eventdata.event_background = map_3;
        });
        player.start_at("EventStaffel");
        player.wait_for("player_to");
        EXPECT_EQ(shown_on("background_image"), bundles().Load_Planet(first_background));
        EXPECT_EQ(bool(shown_on("planet_to")), flies);
        if (flies) {
            EXPECT_EQ(shown_on("planet_from"), bundles().Load_Planet("Arena_Planet_2"));
            EXPECT_EQ(shown_on("planet_to"), bundles().Load_Planet("Arena_Planet_3"));
        }
        // A place that the map lacks moves nobody, but the opponent still waits to be fought.
        player.wait(9);
        EXPECT_EQ(shown_on("background_image"), bundles().Load_Planet(map_3));
        EXPECT_TRUE(player.wait_for("btn_Fight").get<Button>().enabled);
    }
}

} // namespace
