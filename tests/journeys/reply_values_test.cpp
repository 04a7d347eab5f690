// Replies unlike our server's, played back on the 3D scene: what a skill's popups read on each board, which
// death a piece of the round dies, how long a Bomb keeps its cards, which auras a move counts, and when a
// skill may be chosen.

#include <gmock/gmock.h>

#include "client/core/state/battle_load.h"
#include "journeys/reply_battle.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// On the 3D board a Bow tells the reply's own value, negated: a Bow of -5 reads "+5", and each Shield after
// it on its own, in the order of the list: "+2", then "+4". A piece that the Bow's kills name sets off for
// its graveyard although the Bow never hit it.
TEST_F(ReplyPlayback, The3DBoardsBowTellsTheReplysValueAndEachShieldAndBuriesEveryPieceItsKillsName) {
    prepare(0, [](protocol::Battledata& data) {
        data.piece(14).CARD_Skills = {{"Bow", "Bishops", 30, 10}};
        data.piece(104).CARD_EFFECTS = {{"Shield", 2}, {"Shield", 4}};
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {.typ = "Bow",
                                      .value = -5,
                                      .y = 7,
                                      .x = 4,
                                      .SKILL_MOVE_KILLS = {{106, 7, 6}},
                                      .SKILL_MOVE_HITS = {{104, 7, 4}}};
    });
    timeline.watched = {104, 106};
    EXPECT_THAT(play(), ElementsAre("+5", "+2", "+4"));
    EXPECT_TRUE(timeline.saw("prefab_death_bow", 0, 1e9)) << timeline.dump();
    EXPECT_TRUE(timeline.saw("grave 106", 0, 1e9)) << timeline.dump();
}

struct FlatSkill {
    std::string name;
    protocol::SKILL_MOVE skill;
    std::vector<std::string> popups;
    /// The lowest lives of 104 and 105 while the turn plays.
    int lowest_104, lowest_105;
};

// The flat board of the 3D scene, with its overlays: a Bow's popup tells the reply's value, while the life
// loses the caster's own Bow less the Shields and Bodyguards; a Bomb takes the reply's value, each defence
// counts by its exact name, and a blow that they take to 0 or below changes nothing.
TEST_F(ReplyPlayback, TheOverlaysOfBowAndBombReckonWithTheDefencesByTheirExactNames) {
    const FlatSkill table[] = {
        {"Bow",
         {.typ = "Bow", .value = 25, .y = 7, .x = 4, .SKILL_MOVE_HITS = {{104, 7, 4}}},
         {"-25", "-4", "-5"},
         100 - (30 - 4 - 5),
         100},
        {"Bomb",
         {.typ = "Bomb", .value = 10, .y = 7, .x = 4, .SKILL_MOVE_HITS = {{104, 7, 4}, {105, 6, 5}}},
         {"-10", "-10", "-4", "-5"},
         100 - (10 - 4 - 5),
         90},
    };
    for (const FlatSkill& row : table) {
        SCOPED_TRACE(row.name);
        // 103 guards 104 with 4; a Shield of 7 spelt small counts for nothing.
        prepare(1, [&](protocol::Battledata& data) {
            data.piece(14).CARD_Skills = {{row.skill.typ, "Queen", 30, 10}};
            data.piece(103).CARD_PASSIV = {{"Bodyguard", 4}};
            data.piece(104).CARD_EFFECTS = {{"Shield", 5}, {"shield", 7}};
            data.piece(105).CARD_EFFECTS = {{"shield", 3}};
        });
        player.network.edit_reply(
            "battleTurn", [&](protocol::RootObject& root) { own_entry(root).SKILL_MOVE = row.skill; });
        const std::vector<std::string> popups = play({104, 105});
        EXPECT_THAT(std::vector(popups.begin(), popups.begin() + std::min(popups.size(), row.popups.size())),
                    ElementsAreArray(row.popups));
        EXPECT_EQ(lowest.at(104), row.lowest_104);
        EXPECT_EQ(lowest.at(105), row.lowest_105);
    }
}

// A death of the round shows the death of its exact kind: "Poison" the poison's, with its "-130", and a kind
// spelt otherwise, "poison", the plain death, with no number.
TEST_F(ReplyPlayback, ADeathOfTheRoundShowsTheDeathOfItsExactKind) {
    prepare(0, [](protocol::Battledata&) {});
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).STATS_CHANGE = {{"poison", 104, 130, true}, {"Poison", 106, 130, true}};
        for (const PieceId id : {104, 106}) {
            root.data.battledata.piece(id).CARD_HEALTH = 0;
            root.data.battledata.enemy_graveyard.push_back({id});
        }
    });
    timeline.watched = {104, 106};
    const std::vector<std::string> popups = play();
    EXPECT_EQ(std::ranges::count(popups, "-130"), 1);
    EXPECT_EQ(timeline.times("prefab_death_poison", 0, 1e9).size(), 1u) << timeline.dump();
    EXPECT_EQ(timeline.times("prefab_death_normal", 0, 1e9).size(), 1u) << timeline.dump();
    EXPECT_TRUE(timeline.saw("grave 104", 0, 1e9)) << timeline.dump();
    EXPECT_TRUE(timeline.saw("grave 106", 0, 1e9)) << timeline.dump();
}

struct CastlingSkill {
    std::string name;
    int mode;
    protocol::SKILL_MOVE skill;
    std::vector<std::string> popups;
};

// A castling skill that the reply names tells each piece it hits: on the 3D board Poisonshots "-20" and a
// Fireblast its damage with each Shield after it, "+4" then "+6"; on the flat board Poisonshots "+20", also
// for a piece outside the files that its shots fly along.
TEST_F(ReplyPlayback, ACastlingSkillsPopupsTellEachPieceItHits) {
    const CastlingSkill table[] = {
        {"Poisonshots on the 3D board",
         0,
         {.typ = "Poisonshots",
          .value = 20,
          .y = 8,
          .x = 6,
          .SKILL_MOVE_HITS = {{109, 8, 1}, {114, 8, 6}, {116, 8, 8}}},
         {"-20", "-20", "-20"}},
        {"Poisonshots on the flat board",
         1,
         {.typ = "Poisonshots",
          .value = 20,
          .y = 8,
          .x = 6,
          .SKILL_MOVE_HITS = {{103, 7, 3}, {114, 8, 6}, {106, 7, 6}}},
         {"+20", "+20", "+20"}},
        {"Fireblast on the 3D board",
         0,
         {.typ = "Fireblast", .value = 50, .y = 8, .x = 2, .SKILL_MOVE_HITS = {{110, 8, 2}, {111, 8, 3}}},
         {"-50", "-50", "+4", "+6"}},
    };
    for (const CastlingSkill& row : table) {
        SCOPED_TRACE(row.name);
        prepare(row.mode, [](protocol::Battledata& data) {
            data.piece(111).CARD_EFFECTS = {{"Shield", 4}, {"Shield", 6}};
        });
        player.network.edit_reply(
            "battleTurn", [&](protocol::RootObject& root) { own_entry(root).SKILL_MOVE = row.skill; });
        EXPECT_THAT(play(), ElementsAreArray(row.popups));
    }
}

// A Bomb holds the cards of all it hits until the last of their popups has gone: 104 and 106 tell only "-30",
// 105 tells its two Shields after it as well, and all three cards go together, some 3 s after they came; only
// then does the Bomb's victim set off for its graveyard.
TEST_F(ReplyPlayback, ABombHoldsEveryCardUntilTheSlowestPiecesPopupsHaveGone) {
    prepare(0, [](protocol::Battledata& data) {
        data.piece(14).CARD_Skills = {{"Bomb", "Queen", 30, 10}};
        data.piece(105).CARD_EFFECTS = {{"Shield", 2}, {"Shield", 5}};
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {.typ = "Bomb",
                                      .value = 30,
                                      .y = 7,
                                      .x = 4,
                                      .SKILL_MOVE_KILLS = {{104, 7, 4}},
                                      .SKILL_MOVE_HITS = {{104, 7, 4}, {105, 6, 5}, {106, 7, 6}}};
    });
    timeline.watched = {104, 105, 106};
    EXPECT_THAT(play(), ElementsAre("-30", "-30", "-30", "+2", "+5"));
    const double shown = timeline.at("card");
    const double hidden = timeline.at("hide", shown);
    EXPECT_EQ(timeline.times("hide", hidden, hidden + 0.01).size(), 3u) << timeline.dump();
    EXPECT_GE(hidden - shown, 3.0) << timeline.dump();
    // Each half-second look ends in the frame after it.
    EXPECT_LE(hidden - shown, 3.5 + 0.2) << timeline.dump();
    EXPECT_GE(timeline.at("prefab_death_bomb", shown), hidden) << timeline.dump();
}

// The round's poison tells its toll and then one popup for each antidote of the piece, "+5" and "+8", each a
// second after the one before; the card goes 1.5 s after it came, while the "+8" is still to come.
TEST_F(ReplyPlayback, ThePoisonsTollTellsEachAntidoteAndOutlivesTheCard) {
    prepare(0, [](protocol::Battledata& data) {
        data.piece(104).CARD_EFFECTS = {{"Statusheal", 5}, {"Shield", 2}, {"Statusheal", 8}};
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).STATS_CHANGE = {{"Poison", 104, 30, false}};
    });
    timeline.watched = {104};
    EXPECT_THAT(play(), ElementsAre("-30", "+5", "+8"));
    const double toll = timeline.at("popup -30");
    const double card = timeline.at("card 104", toll - 0.5);
    EXPECT_NEAR(timeline.at("popup +5", toll) - toll, 1.0, 0.08) << timeline.dump();
    EXPECT_NEAR(timeline.at("popup +8", toll) - toll, 2.0, 0.08) << timeline.dump();
    EXPECT_NEAR(timeline.at("hide 104", card) - card, 1.5, 0.08) << timeline.dump();
}

// In the player's own move offline the auras are worked out anew: a card's every aura passive counts, two of
// one name in one sum, and of the list that the reply gave the attacker only the auras go, the rest keeping
// its order. Pawn 12 carries Rage, Cheer 10, Bodyguard 4 and Cheer 3, so the attacker strikes with its attack
// and Cheer 13, less the Shield of 5: the reply's Cheer 50 and Intimidate 7 count for nothing.
TEST_F(ReplyPlayback, AnOwnMoveCountsEveryAuraPassiveOfACardAndKeepsTheOtherEffectsInOrder) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        prepare(
            mode,
            [](protocol::Battledata& data) {
                data.piece(12).CARD_PASSIV = {{"Rage", 5}, {"Cheer", 10}, {"Bodyguard", 4}, {"Cheer", 3}};
                data.piece(13).CARD_EFFECTS = {
                    {"Shield", 2}, {"Intimidate", 7}, {"Poison", 3}, {"Cheer", 50}, {"Statusheal", 1}};
                data.piece(104).CARD_EFFECTS = {{"Shield", 5}};
            },
            duel);
        const int attack = BattleDriver::board().piece(13).CARD_ATTACK;
        std::vector<protocol::CARDEFFECTS> at_the_blow;
        const int before = BattleDriver::board().piece(104).CARD_HEALTH;
        int least = before;
        player.each_frame = [&] {
            const int life = BattleDriver::board().piece(104).CARD_HEALTH;
            if (at_the_blow.empty() && life != before) {
                at_the_blow = BattleDriver::board().piece(13).CARD_EFFECTS;
            }
            least = std::min(least, life);
        };
        battle.enter(blow);
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_THAT(at_the_blow,
                    ElementsAre(protocol::CARDEFFECTS{"Shield", 2}, protocol::CARDEFFECTS{"Poison", 3},
                                protocol::CARDEFFECTS{"Statusheal", 1}, protocol::CARDEFFECTS{"Cheer", 13}));
        EXPECT_EQ(before - least, attack + 13 - 5);
    }
}

// A Bodyguard guards its carrier and the four squares straight beside it, and only by its exact name: 104
// guards itself with 6 and 103 beside it gives 4, while 111 stands diagonally and 112's "bodyguard" is spelt
// small. The Bow's 30 loses 10: one popup "-10", and 104 keeps 80.
TEST_F(ReplyPlayback, ABodyguardReachesItsCarrierAndTheSquaresStraightBesideItByItsExactName) {
    prepare(1, [](protocol::Battledata& data) {
        data.piece(14).CARD_Skills = {{"Bow", "Bishops", 30, 10}};
        data.piece(104).CARD_PASSIV = {{"Bodyguard", 6}};
        data.piece(103).CARD_PASSIV = {{"Bodyguard", 4}};
        data.piece(111).CARD_PASSIV = {{"Bodyguard", 9}};
        data.piece(112).CARD_PASSIV = {{"bodyguard", 8}};
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {
            .typ = "Bow", .value = 30, .y = 7, .x = 4, .SKILL_MOVE_HITS = {{104, 7, 4}}};
    });
    const std::vector<std::string> popups = play({104});
    ASSERT_GE(popups.size(), 2u);
    EXPECT_THAT(std::vector(popups.begin(), popups.begin() + 2), ElementsAre("-30", "-10"));
    EXPECT_EQ(lowest.at(104), 80);
}

// A skill is open exactly when the energy that the last reply gave the piece reaches its cost.
TEST_F(ReplyPlayback, ASkillIsOpenWhenTheEnergyOfTheLastReplyReachesItsCost) {
    for (const int energy : {9, 10}) {
        SCOPED_TRACE(energy);
        prepare(1, [](protocol::Battledata& data) {
            data.piece(14).CARD_Skills = {{"Bow", "Bishops", 30, 10}};
            data.piece(14).CARD_ENERGY = 50;
        });
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            root.data.battledata.piece(14).CARD_ENERGY = energy;
        });
        play({}, {15, {3, 7}});
        // From (4, 6) the Bow reaches 103 on (7, 3).
        battle.tap_square({2, 6});
        battle.tap_square({4, 6});
        EXPECT_EQ(player.find("ATTACK_1").get<Button>().enabled, energy >= 10);
        EXPECT_EQ(player.sees("ATTACK_1/ATTACK_1_BLOCK"), energy < 10);
    }
}

// Leech heals up to the maximum that the card had as the battle began, whatever a later reply says of it,
// and so takes a life above it down: with 250 of a maximum of 200, which a reply has raised to 300, the
// attacker ends the blow with 200.
TEST_F(ReplyPlayback, LeechHealsUpToTheMaximumThatTheBattleBeganWith) {
    prepare(
        0,
        [](protocol::Battledata& data) {
            data.piece(13).CARD_MAX_HEALTH = 200;
            data.piece(13).CARD_PASSIV = {{"Leech", 30}};
        },
        duel);
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        root.data.battledata.piece(13).CARD_MAX_HEALTH = 300;
        root.data.battledata.piece(13).CARD_HEALTH = 250;
    });
    play({}, {9, {3, 1}});
    ASSERT_EQ(BattleDriver::board().piece(13).CARD_HEALTH, 250);
    std::optional<int> first;
    also_each_frame = [&] {
        if (const int life = BattleDriver::board().piece(13).CARD_HEALTH; !first && life != 250) {
            first = life;
        }
    };
    play({}, blow);
    EXPECT_EQ(first, 200);
}

// Only a reply that says "Win" as it is spelt is a victory: "win" ends the battle lost, and the player's
// king, which its graveyard list does not name, is shown mated on the square beside it that is free.
TEST_F(ReplyPlayback, AReplyThatSaysWinInSmallLettersEndsTheBattleLostAndMated) {
    prepare(2, [](protocol::Battledata&) {});
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 2;
        root.data.battledata.reward.reward_result = "win";
    });
    bool marked = false;
    also_each_frame = [&] { marked |= player.sees("pnl_2_5_mark"); };
    play();
    player.wait_for("TouchBlockEnd", 30);
    EXPECT_EQ(battle_load().Result, "Lose");
    EXPECT_TRUE(marked);
}

} // namespace
