// The flat scene's online match against replies that our server would not send.

#include <gmock/gmock.h>

#include "journeys/online_fixture.h"

using namespace journey;

namespace {

class FlatOnlineReplies : public Online {
protected:
    FlatOnlineReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }
};

TEST_F(FlatOnlineReplies, AnOpponentWhoQuitOnItsTurnLeavesTheVictoryWhateverTheReplyNamesAsWinner) {
    begin(as_host);
    play(white_pawn);
    const int guest = peer.client.id();
    player.network.edit_reply("getOnlineBattleStatus", [guest](protocol::RootObject& root) {
        ASSERT_EQ(root.data.online.online_quit, 1);
        root.data.online.online_winner = 0;
        root.data.online.online_turn = guest;
    });
    peer.client.ask(ApiLinks::EndMatch, {{"TYP", "online"}});
    peer.say("HPWQ_600");
    expect_end("Win");
}

} // namespace
