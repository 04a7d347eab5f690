// The flat scene's turns against replies that our server would not send: refused ones that still carry the
// battle, and the turn that autoplay asks for.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::IsEmpty;

namespace {

// The fixture leaves the resuming to the tests, as one needs turns already played and the other
// none.
class FlatTurnReplies : public ::testing::Test {
protected:
    FlatTurnReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatTurnReplies, ARefusedTurnThatCarriesTheBattleIsToldAndThenPlayedOut) {
    battle.resume(0, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {105, {6, 5}}}; });
    // Only the verdict and the error text are changed. The battle data stays in the reply, which
    // is what lets the turn be played out afterwards.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        root.data.Authentication = "refused";
        root.data.error.info = "not your turn";
    });
    battle.enter({12, {4, 4}});
    player.wait_for("Messagebox");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), "not your turn");
    // The message has to be closed before the turn is awaited.
    player.tap("Messagebox/btn_ok");
    battle.wait_for_turn();
    EXPECT_EQ(BattleDriver::board().square_of(12), (Square{4, 4}));
    // Two recorded turns, the own move and the computer's answer make four, so the refused reply's
    // history was taken over whole.
    EXPECT_EQ(Api::GetInstance().getObject()->battledata.move_history.size(), 4u);
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(FlatTurnReplies, AutoplayAsksWithSixNoughtsAndNothingAfterThem) {
    battle.resume(0, [](server::BattleRecord&) {});
    player.tap("autoplayButton_on");
    // Gathers the addresses of the turn requests sent so far, in their order; it is asked again
    // while waiting, so it builds the list anew each time.
    const auto turns = [&] {
        std::vector<std::string> urls;
        for (const TestNetwork::Sent& sent : player.requests()) {
            if (sent.endpoint == "battleTurn") {
                urls.push_back(sent.request.url);
            }
        }
        return urls;
    };
    player.wait_until("the first automatic turn", [&] { return !turns().empty(); });
    // Matching the end of the address pins down both the number of noughts and that nothing
    // follows the sixth.
    EXPECT_THAT(turns().front(), EndsWith(fmt::format("/battleTurn/{}/{}/0/0/0/0/0/0", user().id(),
                                                      player.preferences.get_text("ApiKey"))));
    player.tap("autoplayButton_off");
}

} // namespace
