// Hit lists unlike our server's, played back on the 3D board: a Heal that names pieces with defences, and a
// Bomb that names its aimed piece twice.

#include <gmock/gmock.h>

#include "journeys/reply_battle.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

// A Heal tells every piece it names the reply's value, whatever the healer's own Heal or the defences of the
// healed pieces, and leaves their lives to the reply.
TEST_F(ReplyPlayback, AHealTellsEachPieceTheReplysValueAndNoDefence) {
    prepare(0, [](protocol::Battledata& data) {
        data.piece(14).CARD_Skills = {{"Heal", "King", 30, 5}};
        data.piece(3).CARD_EFFECTS = {{"Shield", 6}};
        data.piece(11).CARD_EFFECTS = {{"Shield", 2}};
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {.typ = "Heal",
                                      .value = 15,
                                      .y = 1,
                                      .x = 3,
                                      .SKILL_MOVE_HITS = {{3, 1, 3}, {10, 2, 2}, {11, 2, 3}}};
    });
    timeline.watched = {3, 10, 11};
    const std::map<PieceId, int> before{{3, BattleDriver::board().piece(3).CARD_HEALTH},
                                        {10, BattleDriver::board().piece(10).CARD_HEALTH},
                                        {11, BattleDriver::board().piece(11).CARD_HEALTH}};
    EXPECT_THAT(play({3, 10, 11}), ElementsAre("+15", "+15", "+15"));
    for (const auto& [id, life] : before) {
        EXPECT_EQ(lowest.at(id), life) << id;
    }
    const double shown = timeline.at("card");
    EXPECT_EQ(timeline.times("card", shown, shown + 0.01).size(), 3u) << timeline.dump();
}

// A Bomb whose hit list names the aimed piece twice flies twice and plays its whole sequence twice, each time
// with the cards and popups of every piece the list names.
TEST_F(ReplyPlayback, ABombThatNamesItsAimedPieceTwicePlaysTwice) {
    prepare(0, [](protocol::Battledata& data) { data.piece(14).CARD_Skills = {{"Bomb", "Queen", 30, 10}}; });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {.typ = "Bomb",
                                      .value = 30,
                                      .y = 7,
                                      .x = 4,
                                      .SKILL_MOVE_HITS = {{104, 7, 4}, {105, 7, 5}, {104, 7, 4}}};
    });
    timeline.watched = {104, 105};
    EXPECT_THAT(play(), ElementsAre("-30", "-30", "-30", "-30", "-30", "-30"));
    const double first = timeline.at("card 105");
    EXPECT_GT(timeline.at("card 105", timeline.at("hide 105", first)), first) << timeline.dump();
}

} // namespace
