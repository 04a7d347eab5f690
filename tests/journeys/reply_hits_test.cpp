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

namespace {

struct Overlay {
    std::string name;
    std::function<void(protocol::Battledata&)> loaded;
    protocol::SKILL_MOVE skill;
    std::vector<std::string> popups;
    /// The lives at the end of the skill, before the reply's own come back.
    std::map<PieceId, int> lives;
};

// The overlays of the 3D scene's flat board against lists unlike our server's. A Punch tells the reply's
// value on each hit, then the Bodyguards, then the Shields, while the lives lose the caster's own Punch less
// the defences. A Thunderforce tells and reckons with the reply's value, and a piece that it kills keeps the
// life it fell to. A Heal raises each of four pieces by the reply's value, past the maximum too.
TEST_F(ReplyPlayback, TheOverlaysOfPunchThunderforceAndHealReckonAsTheyTell) {
    const Overlay table[] = {
        {"Punch",
         [](protocol::Battledata& data) {
             data.piece(14).CARD_Skills = {{"Punch", "Queen", 25, 10}};
             data.piece(104).CARD_EFFECTS = {{"Shield", 5}};
             data.piece(105).CARD_PASSIV = {{"Bodyguard", 10}};
         },
         {.typ = "Punch", .value = 40, .y = 7, .x = 4, .SKILL_MOVE_HITS = {{104, 7, 4}, {105, 6, 5}}},
         {"-40", "-40", "-10", "-5"},
         {{104, 100 - (25 - 5)}, {105, 100 - (25 - 10)}}},
        {"Thunderforce",
         [](protocol::Battledata& data) {
             data.piece(14).CARD_Skills = {{"Thunderforce", "Queen", 25, 10}};
             data.piece(105).CARD_HEALTH = 10;
             data.piece(106).CARD_HEALTH = 50;
             data.piece(106).CARD_PASSIV = {{"Bodyguard", 30}};
             data.piece(106).CARD_EFFECTS = {{"Shield", 50}};
         },
         {.typ = "Thunderforce",
          .value = 40,
          .y = 6,
          .x = 5,
          .SKILL_MOVE_KILLS = {{105, 6, 5}},
          .SKILL_MOVE_HITS = {{105, 6, 5}, {106, 7, 6}}},
         {"-40", "-40", "-30", "-50"},
         {{105, 10 - 40}, {106, 50}}},
        {"Heal",
         [](protocol::Battledata& data) {
             data.piece(14).CARD_Skills = {{"Heal", "Queen", 40, 5}};
             for (const auto& [id, life] : {std::pair{3, 95}, {9, 10}, {10, 50}, {11, 60}}) {
                 data.piece(id).CARD_HEALTH = life;
                 data.piece(id).CARD_MAX_HEALTH = 100;
             }
         },
         {.typ = "Heal",
          .value = 20,
          .y = 1,
          .x = 3,
          .SKILL_MOVE_HITS = {{3, 1, 3}, {9, 2, 1}, {10, 2, 2}, {11, 2, 3}}},
         {"+20", "+20", "+20", "+20"},
         {{3, 115}, {9, 30}, {10, 70}, {11, 80}}},
    };
    for (const Overlay& row : table) {
        SCOPED_TRACE(row.name);
        prepare(1, row.loaded);
        player.network.edit_reply(
            "battleTurn", [&](protocol::RootObject& root) { own_entry(root).SKILL_MOVE = row.skill; });
        // Each life as it changes: the skill's last value, then the reply's own.
        std::map<PieceId, std::vector<int>> lives;
        also_each_frame = [&] {
            for (const auto& [id, life] : row.lives) {
                std::vector<int>& seen = lives[id];
                const int now = BattleDriver::board().piece(id).CARD_HEALTH;
                if (seen.empty() || seen.back() != now) {
                    seen.push_back(now);
                }
            }
        };
        const std::vector<std::string> popups = play();
        also_each_frame = {};
        EXPECT_THAT(std::vector(popups.begin(), popups.begin() + std::min(popups.size(), row.popups.size())),
                    ::testing::ElementsAreArray(row.popups));
        for (const auto& [id, life] : row.lives) {
            std::vector<int> last{life, BattleDriver::board().piece(id).CARD_HEALTH};
            if (last[0] == last[1]) {
                last.pop_back();
            }
            const std::vector<int>& seen = lives[id];
            EXPECT_TRUE(seen.size() >= last.size() && std::equal(last.begin(), last.end(), seen.end() - last.size()))
                << id << ": " << ::testing::PrintToString(seen);
        }
    }
}

} // namespace
