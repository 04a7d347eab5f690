// The flat scene's skills against replies that our server would not send: a Bomb that hits nobody, and a kill
// list that disagrees with the damage.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

// The tests register their edits of the profile reply before they resume, so that the battle is
// built from the altered cards.
class FlatSkillReplies : public ::testing::Test {
protected:
    FlatSkillReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    /// The cards of one side carry a skill that the server does not know of, so that no move of its uses it.
    void give_skill(Side side, const char* skill, int value) {
        player.network.edit_reply("getUserProfil", [=](protocol::RootObject& root) {
            for (const PieceId id : rules::ids_of(side)) {
                // The assignment replaces the whole skill list, so each card of the side has just
                // this one skill.
                root.data.battledata.piece(id).CARD_Skills = {{.SKILL_TYP = skill, .SKILL_ATT = value}};
            }
        });
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatSkillReplies, AnOpposingBombThatHitsNobodyIsNeitherThrownNorHeard) {
    give_skill(Side::Enemy, "Bomb", 12);
    battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {105, {6, 5}}}; });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        protocol::move_history& answer = root.data.battledata.move_history.back();
        // Only the type, value and square are given, so the lists of hits and kills stay empty;
        // that is what makes this Bomb hit nobody.
        answer.SKILL_MOVE = {.typ = "Bomb", .value = 12, .y = 4, .x = 4};
    });
    // Sounds from before the turn are left out by counting from this position.
    const size_t heard = player.mixer.played.size();
    bool thrown = false;
    // Gathered with |= over the frames, because an effect seen only briefly would be gone by the
    // time the turn is over.
    player.each_frame = [&] { thrown |= player.sees("fx_Bomb"); };
    battle.enter({12, {3, 4}});
    battle.wait_for_turn();
    player.each_frame = {};
    EXPECT_FALSE(thrown);
    EXPECT_EQ(std::count(player.mixer.played.begin() + heard, player.mixer.played.end(), "Mobile_Game_Skill_Throw"),
              0);
}

TEST_F(FlatSkillReplies, TheKillListAloneSaysWhoFallsToAThunderforce) {
    give_skill(Side::Player, "Thunderforce", 10);
    // Edits the same reply as give_skill but other fields, so the two do not overwrite each other.
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.piece(105).CARD_HEALTH = 3;
        // Its shield takes all the damage.
        root.data.battledata.piece(105).CARD_EFFECTS = {{"Shield", 10}};
        root.data.battledata.piece(107).CARD_HEALTH = 9;
    });
    // Here 106 made the recorded answer, so 105 is still on row 7, column 5, where the hit and
    // kill lists below name it.
    battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        protocol::move_history& own = root.data.battledata.move_history.end()[-2];
        // Both pieces are hit for 10, but only 105 is listed as killed. The shield of 10 leaves
        // 105 its 3 health, and it must fall all the same; 107 drops from 9 to -1 and must stay.
        own.SKILL_MOVE = {.typ = "Thunderforce",
                          .value = 10,
                          .y = 7,
                          .x = 5,
                          .SKILL_MOVE_KILLS = {{105, 7, 5}},
                          .SKILL_MOVE_HITS = {{105, 7, 5}, {107, 7, 7}}};
    });
    // The minima start at the healths set above, so 3 at the end means that 105 never lost any.
    int lowest_105 = 3, lowest_107 = 9;
    bool left_105 = false, left_107 = false;
    player.each_frame = [&] {
        const Battle_FieldPlayers& board = BattleDriver::board();
        lowest_105 = std::min(lowest_105, board.piece(105).CARD_HEALTH);
        lowest_107 = std::min(lowest_107, board.piece(107).CARD_HEALTH);
        left_105 |= !board.square_of(105).on_board();
        left_107 |= !board.square_of(107).on_board();
    };
    battle.enter({12, {3, 4}});
    battle.wait_for_turn();
    player.each_frame = {};
    EXPECT_TRUE(left_105);
    EXPECT_EQ(lowest_105, 3);
    EXPECT_FALSE(left_107);
    EXPECT_EQ(lowest_107, -1);
}

TEST_F(FlatSkillReplies, AStoredModeOtherThan0Or1PlaysAs0) {
    // What a turn with a Bomb and the computer's answer sounds like, and whether a panel opens.
    const auto play = [](int mode) {
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(mode, [](server::BattleRecord& record) {
            // The list counts from 0, so soldiers[12] is piece 13. The turn below moves it to row
            // 4, column 5, from where the Bomb goes straight along the column to row 6, where the
            // recorded answer left 105.
            record.player.soldiers[12].skills = {{rules::SkillType::Bomb, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        const size_t before = player.mixer.played.size();
        bool panels = false;
        player.each_frame = [&] { panels |= player.sees("PlayerAction_Panel/Card"); };
        battle.enter({13, {4, 5}, rules::Cast{rules::SkillType::Bomb, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_FALSE(panels) << mode;
        return std::vector(player.mixer.played.begin() + before, player.mixer.played.end());
    };
    const std::vector<std::string> fast = play(0);
    // Makes sure that the skill was really heard; otherwise the comparisons below could hold
    // between turns without any Bomb.
    EXPECT_THAT(fast, ::testing::Contains("Mobile_Game_Skill_Throw"));
    // One value just past the known modes, one further off and one negative.
    for (const int mode : {2, 7, -1}) {
        EXPECT_EQ(play(mode), fast) << mode;
    }
}

} // namespace
