#include <gtest/gtest.h>

#include "journeys/progression_steps.h"

using namespace journey;
using namespace journey::progression;

/// Pictures of cards are named by the id as the reply writes it: an id written otherwise ("05") shows no
/// card, and the relay, which needs the card's own bundle, reports that it has none.
TEST(EventReplies, ACardIdWrittenOtherwiseShowsNoCard) {
    struct Case {
        const char* scene;
        const char* request;
        std::function<void(protocol::EventData&, protocol::Arenadata&)> edit;
        const char* picture;
    };
    const std::vector<Case> cases{
        {"Arena", "getArenaTarget", [](auto&, auto& arena) { arena.arena_target_profil = "05"; },
         "targetProfilpic"},
        {"EventIdle", "getIdleEventStatus", [](auto& event, auto&) { event.event_player = "05"; },
         "sprite_player_next"},
        {"EventStaffel", "getEventStaffelStatus", [](auto& event, auto&) { event.event_player = "05"; }, ""},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.scene);
        Player player;
        prepare(player);
        player.network.edit_reply(screen.request, [&](protocol::RootObject& reply) {
            screen.edit(reply.data.eventdata, reply.data.arenadata);
        });
        player.start_at(screen.scene);
        player.wait(0.5f);
        if (*screen.picture) {
            EXPECT_FALSE(player.find(screen.picture).get<Image>().picture);
            EXPECT_EQ(battle_load().arena_target_pic_id, 0);
        } else {
            player.tap("Messagebox/btn_ok");
            EXPECT_FALSE(player.sees("btn_Fight"));
        }
    }
}

/// A rank that the arena table lacks has neither planet nor name, but the arena goes on: on the next visit
/// too, it shows the opponent and lists the planets.
TEST(EventReplies, AnArenaRankThatTheTableLacksLeavesTheArenaWorking) {
    Player player;
    prepare(player);
    player.expect_error("Arena_Planet_18");
    player.network.edit_reply(
        "getArenaTarget", [](protocol::RootObject& reply) { reply.data.arenadata.arena_rank = 18; }, 2);
    player.start_at("Arena", [] { user().Arena_upgrade = true; });
    player.wait_until("the new planet", [] { return !user().Arena_upgrade; });
    EXPECT_EQ(user().ArenaRank, 18);
    EXPECT_EQ(player.text_of("rank_name"), "");

    // The profile leaves the rank to the arena's own request.
    player.start_at("Arena", [] { user().ArenaRank = 18; });
    player.wait(0.5f);
    player.shot("rank-18");
    EXPECT_NE(player.text_of("target_name"), "");
    EXPECT_EQ(player.text_of("rank_name"), "");
    player.tap("btn_planets");
    EXPECT_TRUE(player.sees("arenaInfo"));
}
