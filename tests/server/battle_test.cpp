/*
 * Tests solo battles from their start to the reward: costs and locks, refused turns, skills,
 * promotion, stored battles, and what a win or a loss leaves behind. A turn is a string of piece,
 * row, column, skill, skill row, skill column and promotion, and the enemy answers it within the
 * same reply unless it ends the battle. start_with begins a battle from an altered BattleRecord,
 * and expect_consistent checks a reply against itself.
 */
#include "protocol/json_codec.h"
#include "rules/bonuses.h"
#include "server/battle/solo_battle.h"
#include "server_test.h"
#include "support/text.h"

#include <boost/describe/enum_from_string.hpp>
#include <future>

namespace server {
namespace {

using protocol::Battledata;
using ::testing::SizeIs;

constexpr int first = tables::first_battle_mission;

// Gives 0 when no reward has this type, so a missing reward and one worth 0 look the same; of
// several it takes the first.
int amount_of(const protocol::Rewards& rewards, const std::string& typ) {
    const auto reward = std::ranges::find(rewards.items, typ, &protocol::Reward::typ);
    return reward == rewards.items.end() ? 0 : reward->value;
}

/// Each piece is either on the board or in its graveyard, and each check flag matches its list.
void expect_consistent(const Battledata& battle) {
    // A multiset, so that a piece standing on two squares counts twice and fails the check below,
    // where a set would hide it.
    std::multiset<int> standing;
    for (const auto& row : battle.chess_field) {
        for (const protocol::Field& field : row) {
            standing.insert(field.Field_Player);
        }
    }
    for (const rules::Side side : {rules::Side::Player, rules::Side::Enemy}) {
        const auto& graveyard =
            side == rules::Side::Player ? battle.player_graveyard : battle.enemy_graveyard;
        for (const int id : rules::ids_of(side)) {
            const bool alive = battle.piece(id).CARD_HEALTH > 0;
            EXPECT_EQ(standing.count(id), alive ? 1U : 0U) << id;
            EXPECT_EQ(std::ranges::count(graveyard, id, &protocol::Grave::KILLED_ID), alive ? 0 : 1) << id;
        }
    }
    const protocol::BattleInfo& info = battle.battle_info;
    // Each flag belongs to the list of the side that gives check: battle_chess_to_enemy is 1 just
    // when battle_chess_player holds strikers, and those must be the player's own pieces.
    for (const auto& [flag, list, side] :
         {std::tuple{info.battle_chess_to_enemy, info.battle_chess_player, rules::Side::Player},
          {info.battle_chess_to_player, info.battle_chess_enemy, rules::Side::Enemy},
          {info.battle_chess_to_enemy_roundbased, info.battle_chess_player_round, rules::Side::Player},
          {info.battle_chess_to_player_roundbased, info.battle_chess_enemy_round, rules::Side::Enemy}}) {
        EXPECT_EQ(flag, list.empty() ? 0 : 1);
        for (const protocol::Battle_chess& striker : list) {
            EXPECT_EQ(rules::side_of(striker.id), side);
        }
    }
}

/// The document as the game stored it while it wrote each enumeration as its ordinal.
void to_ordinals(boost::json::value& value, std::string_view list = {}) {
    // The argument type only selects the enumeration; enum_from_string then writes the enumerator
    // into it, and its ordinal replaces the name. Values that are not strings stay as they are.
    const auto ordinal = [](auto type, boost::json::value& name) {
        if (name.is_string()) {
            EXPECT_TRUE(boost::describe::enum_from_string(name.as_string().c_str(), type)) << name;
            name = static_cast<int>(type);
        }
    };
    if (value.is_array()) {
        for (boost::json::value& element : value.as_array()) {
            // Elements get the name of their array, because "type" belongs to one enumeration
            // under "skills" and to another under "passives".
            to_ordinals(element, list);
        }
    } else if (value.is_object()) {
        for (auto& [key, member] : value.as_object()) {
            if (key == "type" && list == "skills") {
                ordinal(rules::SkillType{}, member);
            } else if (key == "type" && list == "passives") {
                ordinal(rules::PassiveType{}, member);
            } else if (key == "direction" || key == "promotion") {
                ordinal(rules::Kind{}, member);
            } else if (key == "skill") {
                ordinal(rules::SkillType{}, member);
            } else {
                to_ordinals(member, key);
            }
        }
    }
}

class Battles : public ServerTest {
protected:
    static const tables::StoryMission& mission() { return content().story.missions.at(first); }

    /// Starts the first mission with armies that the test has altered.
    void start_with(const std::function<void(BattleRecord&)>& alter) {
        // The record is altered before start_solo_battle receives it, so the battle begins in the
        // altered position.
        server.run_as(player.credentials.user_id, [&](Call& call) {
            BattleRecord record{own_army(call), army_from(mission().deck, mission().p_img, call.tables)};
            alter(record);
            start_solo_battle(call, {"story", "normal", {{"mission", first}}, 1, record});
        });
    }
};

TEST_F(Battles, StartingCostsEnergyAndSetsUpBothArmies) {
    const int energy = account().energy.amount;
    const protocol::Data reply = player.start_mission(first);
    ASSERT_THAT(reply, Accepted());
    EXPECT_EQ(reply.userdata.user_battery, energy - mission().levels[0].energy);
    const Battledata& battle = reply.battledata;
    EXPECT_EQ(battle.battle_info.battle_background, mission().background);
    // Row 1 follows the units of the player's first deck. The enemy's deck fills row 8 with
    // entries 0 to 7 and row 7 with 8 to 15, so column 3 of row 7 shows entry 10. Pieces 9 to 16
    // are the player's pawns, each with two opening moves.
    for (int column = 1; column <= 8; ++column) {
        EXPECT_EQ(battle.piece(battle.chess_field[1][column].Field_Player).unit_id,
                  account().deck(1).units.at(column - 1));
        EXPECT_EQ(battle.piece(battle.chess_field[8][column].Field_Player).card_id,
                  mission().deck.at(column - 1).card_id);
        EXPECT_EQ(battle.piece(battle.chess_field[7][column].Field_Player).card_id,
                  mission().deck.at(column + 7).card_id);
        EXPECT_THAT(battle.piece(8 + column).CARD_Possible_Moves, SizeIs(2));
    }
}

TEST_F(Battles, ATurnIsAnsweredAndTheBattleComesWithTheProfile) {
    player.start_mission(first);
    const Battledata battle = player.play("13/4/5/0/0/0/null").battledata;
    ASSERT_THAT(battle.move_history, SizeIs(2));
    EXPECT_EQ(battle.move_history[0], (protocol::move_history{.ID = 13, .FROM = {2, 5}, .TO = {4, 5}}));
    const protocol::move_history& answer = battle.move_history[1];
    // chess_field_save is the board between the two moves: the answering piece still stands on its
    // FROM square there and has reached its TO square in chess_field.
    EXPECT_EQ(battle.chess_field_save[4][5].Field_Player, 13);
    EXPECT_EQ(battle.chess_field_save[answer.FROM.y][answer.FROM.x].Field_Player, answer.ID);
    EXPECT_EQ(battle.chess_field[answer.TO.y][answer.TO.x].Field_Player, answer.ID);
    EXPECT_EQ(battle.reward, (protocol::Rewards{.reward_typ = "story", .reward_storyTyp = "normal"}));
    EXPECT_EQ(profile().battledata, battle);
}

TEST_F(Battles, BadTurnsAreRefusedAndASkillReachesTheReply) {
    EXPECT_THAT(player.autoplay(), Refused(3047));
    start_with([](BattleRecord& record) {
        // Soldiers count from 0 and pieces from 1, so this is piece 13. Its energy of 5 pays for
        // the Bow at 2 but not for the Bomb at 6.
        Soldier& pawn = record.player.soldiers[12];
        pawn.energy = 5;
        pawn.skills = {{rules::SkillType::Bow, rules::Kind::Rook, 100'000, 2},
                       {rules::SkillType::Bomb, rules::Kind::Rook, 1, 6}};
    });
    const Battledata before = profile().battledata;
    // 3042 is a square the pawn cannot reach, 3041 a piece that is not the player's, 3043 a skill
    // the pawn lacks, 3045 too little energy and 3046 a target the Bow cannot hit. 3000 is a turn
    // that cannot be read: a word for a number, a number too large for an int, or an eighth part.
    const std::pair<const char*, int> cases[] = {
        {"13/5/5/0/0/0/null", 3042},           {"13/-1/2147483647/0/0/0/null", 3042},
        {"105/6/5/0/0/0/null", 3041},          {"77/3/5/0/0/0/null", 3041},
        {"13/4/5/Heal/2/4/null", 3043},        {"13/4/5/IceStaff/7/5/null", 3043},
        {"13/4/5/Bomb/7/5/null", 3045},        {"13/4/5/Bow/8/5/null", 3046},
        {"13/4/5/Bow/99/-5/null", 3046},       {"13/four/5/0/0/0/null", 3000},
        {"13/4/99999999999/0/0/0/null", 3000}, {"13/4/5/0/0/0/null/more", 3000}};
    for (const auto& [turn, text] : cases) {
        EXPECT_THAT(player.play(turn), Refused(text)) << turn;
    }
    // In some cases the move itself was allowed and only the skill was refused; even then the pawn
    // must not have moved.
    EXPECT_EQ(profile().battledata, before);

    const Battledata after = player.play("13/4/5/Bow/7/5/Rook").battledata;
    EXPECT_EQ(after.move_history.at(0).SKILL_MOVE,
              (protocol::SKILL_MOVE{"Bow", 100'000, 2, 7, 5, {{105, 7, 5}}, {{105, 7, 5}}}));
    // The turn asked for a Rook, but a pawn that stops on row 4 is not promoted.
    EXPECT_EQ(after.piece(13).CARD_TYPE, "Pawns");
    expect_consistent(after);
}

TEST_F(Battles, ABattleStoredWithOrdinalsLoadsTheSameAndPlaysOn) {
    start_with([](BattleRecord& record) {
        Soldier& pawn = record.player.soldiers[12];
        pawn.energy = 5;
        pawn.skills = {{rules::SkillType::Bow, rules::Kind::Rook, 1, 2}};
        pawn.passives = {{rules::PassiveType::Groupprotect, 3}};
    });
    ASSERT_THAT(player.play("13/4/5/Bow/7/5/Rook"), Accepted());
    server.run_as(player.credentials.user_id, [&](Call& call) {
        const std::string named = protocol::to_json(*call.store.find<SoloBattle>(call.user_id()));
        boost::json::value document = boost::json::parse(named);
        to_ordinals(document);
        const std::string ordinals = boost::json::serialize(document);
        // The three names cover the three enumerations that to_ordinals rewrites. Finding them in
        // named first gives their absence from ordinals a meaning.
        for (const char* name : {"\"Bow\"", "\"Rook\"", "\"Groupprotect\""}) {
            EXPECT_THAT(named, ::testing::HasSubstr(name));
            EXPECT_THAT(ordinals, ::testing::Not(::testing::HasSubstr(name)));
        }
        const SoloBattle old = Store::parse_stored<SoloBattle>(ordinals);
        EXPECT_EQ(protocol::to_json(old), named);
        // A name or a number that no enumerator has leaves the document unreadable.
        for (const char* unknown : {"\"Grouprotect\"", "99"}) {
            const std::string damaged = support::replace_all(named, "\"Groupprotect\"", unknown);
            EXPECT_THROW(Store::parse_stored<SoloBattle>(damaged), std::runtime_error) << unknown;
        }
        // Replaces the running battle, so the autoplay below continues from the document that was
        // read with ordinals.
        call.store.save(call.user_id(), old);
    });
    // The Bow turn and its answer, then the next turn and its answer.
    EXPECT_THAT(player.autoplay().battledata.move_history, SizeIs(4));
}

TEST_F(Battles, APawnBecomesTheKindThatFollowsThePath) {
    start_with([](BattleRecord& record) {
        record.player.soldiers[8] = {record.player.soldiers[8].unit, 100'000, 100'000};
        // Eight turns already played: piece 9 walks up column 1 and takes on 7/2 while 108 comes
        // down column 8. The pawn then reaches row 8 by taking 109 on 8/1, which is entry 8 of the
        // history, counted from 0.
        record.turns = {{9, {4, 1}}, {108, {6, 8}}, {9, {5, 1}}, {108, {5, 8}},
                        {9, {6, 1}}, {108, {4, 8}}, {9, {7, 2}}, {108, {3, 8}}};
    });
    const Battledata battle = player.play("9/8/1/0/0/0/Knight").battledata;
    EXPECT_EQ(battle.move_history.at(8).KILL_ID, 109);
    EXPECT_EQ(battle.piece(9).CARD_TYPE, "Knight");
}

TEST_F(Battles, EveryReplyOfAWholeBattleIsConsistent) {
    Battledata battle = player.start_mission(first).battledata;
    while (battle.battle_info.battle_status == 1 && !HasFailure()) {
        const std::size_t entries = battle.move_history.size();
        battle = player.autoplay().battledata;
        expect_consistent(battle);
        // Ids up to 16 are the player's. When such a piece makes the last move there is no answer,
        // so the history grows by one entry instead of two and the board saved between the moves
        // is also the final one.
        const bool ended_by_player =
            battle.battle_info.battle_status == 0 && battle.move_history.back().ID <= 16;
        EXPECT_THAT(battle.move_history, SizeIs(entries + (ended_by_player ? 1 : 2)));
        EXPECT_TRUE(!ended_by_player || battle.chess_field_save == battle.chess_field);
    }
    EXPECT_EQ(profile().battledata, Battledata{});
}

TEST_F(Battles, AWinPaysWhatItListsAndOpensTheNextDifficulty) {
    strengthen();
    // One point short of the next level, so any experience from the win brings a level-up and
    // levelup.back() below has an entry to return.
    edit([](Account& account) { account.experience = content().playerlevel.at(1).uexp - 1; });
    const Account before = account();
    const int normal_health = player.start_mission(first).battledata.piece(113).CARD_HEALTH;
    const protocol::Data won = player.play_to_the_end();
    const protocol::Rewards& reward = won.battledata.reward;
    ASSERT_EQ(reward.reward_result, "Win");
    EXPECT_GE(amount_of(reward, "COIN"), mission().levels[0].gold);
    EXPECT_EQ(won.userdata.user_gold, before.gold + amount_of(reward, "COIN"));
    EXPECT_EQ(won.userdata.user_diamand, before.diamonds + mission().levels[0].diamonds);
    EXPECT_EQ(reward.levelup.back().lvl, won.userdata.user_lvl);
    EXPECT_EQ(won.userdata.user_story_finnished,
              (std::vector<protocol::StoryFinnished>{{first, {.normal = true}}}));
    EXPECT_EQ(player.ask(ApiLinks::GetHomescreenNewsInfo).user_statistik.win, 1);
    EXPECT_THAT(player.autoplay(), Refused(3047));

    // Diamonds are paid for the first win only, so this repeat lists none. Hard can be started
    // here because normal has been won; before that it is refused with 3033.
    player.start_mission(first);
    EXPECT_EQ(amount_of(player.play_to_the_end().battledata.reward, "DIAMANT"), 0);
    EXPECT_EQ(player.start_mission(first, "hard").battledata.piece(113).CARD_HEALTH,
              rules::raised(normal_health, 15));
}

TEST_F(Battles, QuittingOrStartingAnewIsALossWithoutRewards) {
    const auto quit = [&](const char* typ) { return player.ask(ApiLinks::EndMatch, {{"TYP", typ}}); };
    player.start_mission(first);
    // Starting again gives up the running battle as a loss. The quit below loses the second one,
    // which makes the two losses counted at the end.
    player.start_mission(first);
    EXPECT_THAT(quit("sideways"), Refused(refusal::bad_request));
    const Battledata battle = quit("normal").battledata;
    EXPECT_EQ(battle.battle_info.battle_status, 0);
    EXPECT_EQ(battle.reward, (protocol::Rewards{"Lose", "story", "normal"}));
    EXPECT_EQ(account().statistics.lose, 2);
    EXPECT_TRUE(account().story.empty());
    EXPECT_THAT(quit("normal"), Refused(3047));
}

TEST_F(Battles, TheStorysLocksAndCostsHold) {
    const int last = std::prev(content().story.missions.end())->id;
    const std::tuple<int, const char*, int> cases[] = {{7, "normal", 3030},
                                                       {last, "normal", 3031},
                                                       {100, "normal", 3032},
                                                       {first, "hard", 3033},
                                                       {first, "easy", 3000}};
    for (const auto& [id, difficulty, text] : cases) {
        expect_refusal(
            text, [&, id = id, difficulty = difficulty] { return player.start_mission(id, difficulty); });
    }
    // One point below the price; 300 s bring one point back, and the same start is accepted.
    edit([](Account& account) { account.energy.amount = mission().levels[0].energy - 1; });
    expect_refusal(refusal::not_enough_energy, [&] { return player.start_mission(first); });
    pass(300s);
    EXPECT_THAT(player.start_mission(first), Accepted());
}

TEST_F(Battles, RetriesThatOverlapPlayOneTurn) {
    player.start_mission(first);
    std::vector<std::future<protocol::Data>> retries;
    for (int count = 0; count < 6; ++count) {
        // std::launch::async gives each retry its own thread; without it the calls could wait for
        // get() and run one after another. All six share the account and the key, so one plays and
        // the rest get its reply. A turn played twice would leave four entries in the history.
        retries.push_back(std::async(std::launch::async, [&] {
            ApiClient device(server.url(), player.credentials);
            device.idempotency_key = "one turn";
            return device.autoplay();
        }));
    }
    for (auto& retry : retries) {
        EXPECT_THAT(retry.get().battledata.move_history, SizeIs(2));
    }
    EXPECT_THAT(profile().battledata.move_history, SizeIs(2));
}

TEST_F(Battles, ABonusRaisesOnlyItsEffectOnItsTarget) {
    const Army plain = army_of(account(), content());
    Army boosted = plain;
    // A bonus of 100 doubles the attack of piece 9, a pawn. Its health and the attack of piece 5,
    // which is no pawn, stay as in plain.
    apply_bonus(boosted, {"attack", "Pawns", 100}, content());
    EXPECT_EQ(boosted.playing(9).attack, 2 * plain.playing(9).attack);
    EXPECT_EQ(boosted.playing(9).health, plain.playing(9).health);
    EXPECT_EQ(boosted.playing(5).attack, plain.playing(5).attack);
}

} // namespace
} // namespace server
