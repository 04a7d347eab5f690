// A skill that hits its target square more than once, and what the flat board leaves of a piece that a skill
// kills.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/stage_timeline.h"

using namespace journey;
using enum rules::SkillType;

namespace {

/// The queen 13 stands on (4, 4) with a Bomb of 30; the pawn 105, with `life`, on (6, 5).
void prepare(BattleDriver& battle, int animation_mode, int life = 500) {
    battle.resume(animation_mode, [&](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{Bomb, rules::Kind::Queen, 30, 1}};
        record.player.soldiers[12].energy = 5;
        auto& pawn = record.enemy.soldiers[&record.enemy.playing(105) - record.enemy.soldiers.data()];
        pawn.health = life;
        pawn.passives.clear();
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
}

TEST(SkillRuns, TwoHitsOnTheTargetSquarePlayTheSkillTwiceOnThe3DBoard) {
    Player player;
    player.options.battle_scene = "Tavrinel3D";
    BattleDriver battle{player};
    battle.skip_lessons();
    prepare(battle, 0);
    // The reply lists the hit on the target square twice.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        for (protocol::move_history& entry : root.data.battledata.move_history) {
            auto& hits = entry.SKILL_MOVE.SKILL_MOVE_HITS;
            if (entry.SKILL_MOVE.typ == "Bomb" && !hits.empty()) {
                hits.insert(hits.begin(), hits.front());
            }
        }
    });
    Timeline timeline(player);
    timeline.watched = {105};
    timeline.mark = "pnl_6_5_mark_skill";
    player.each_frame = [&] { timeline.look(); };
    timeline.clear();
    battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
    battle.wait_for_turn();
    player.each_frame = {};

    // One flight and one whole sequence after the other, each up to its cards' going, then the marks once.
    const double marks = timeline.at("mark", timeline.at("prefab_bomb"));
    const std::vector missiles = timeline.times("prefab_bomb_fly", 0, marks);
    ASSERT_EQ(missiles.size(), 2u) << timeline.dump();
    const double first_impact = timeline.at("prefab_bomb", missiles[0]);
    EXPECT_LT(first_impact, missiles[1]) << timeline.dump();
    EXPECT_LT(timeline.at("hide 105", first_impact), missiles[1]) << timeline.dump();
    EXPECT_EQ(timeline.times("prefab_bomb", 0, marks).size(), 2u) << timeline.dump();
    EXPECT_EQ(timeline.times("card 105", 0, marks).size(), 2u) << timeline.dump();
    EXPECT_EQ(timeline.times("sound Card_Game_Skill_Bomb", 0, marks).size(), 2u) << timeline.dump();
}

TEST(SkillRuns, ACastlingSkillOfAnEntryWithoutCastlingFliesOnceForEachHitOnItsTargetSquare) {
    // When its missile leaves, after the player's move has been sent, by the hits on the target square.
    std::map<size_t, double> launched;
    for (const size_t on_target : {0u, 1u, 2u}) {
        SCOPED_TRACE(on_target);
        Player player;
        player.options.battle_scene = "Tavrinel3D";
        BattleDriver battle{player};
        battle.skip_lessons();
        prepare(battle, 0);
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            auto& history = root.data.battledata.move_history;
            protocol::move_history& entry = history.at(history.size() - 2);
            protocol::SKILL_MOVE& skill = entry.SKILL_MOVE;
            const auto aimed = std::ranges::find_if(skill.SKILL_MOVE_HITS, [&](const protocol::SkillVictim& hit) {
                return hit.y == skill.y && hit.x == skill.x;
            });
            ASSERT_NE(aimed, skill.SKILL_MOVE_HITS.end());
            skill.typ = "Fireblast";
            skill.SKILL_MOVE_KILLS.clear();
            skill.SKILL_MOVE_HITS.assign(on_target, *aimed);
        });
        std::optional<double> sent, left;
        player.each_frame = [&] {
            if (!sent && player.network.count("battleTurn") > 0) {
                sent = world().time.game;
            }
            if (sent && !left && player.sees("prefab_fireblast_fly")) {
                left = world().time.game;
            }
        };
        battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        ASSERT_TRUE(sent && left);
        launched[on_target] = *left - *sent;
    }
    // A flight and the blow take 0.8 s, and each further flight 0.45 s.
    EXPECT_NEAR(launched[1] - launched[0], 0.8, 0.05);
    EXPECT_NEAR(launched[2] - launched[1], 0.45, 0.05);
}

TEST(SkillRuns, OnTheFlatBoardABombsKillWalksOffWithWhatTheDamageLeft) {
    for (const bool flat_scene : {false, true}) {
        SCOPED_TRACE(flat_scene ? "the flat scene" : "the overlays of the 3D scene");
        Player player;
        player.options.battle_scene = flat_scene ? "Tavrinel" : "Tavrinel3D";
        BattleDriver battle{player};
        battle.skip_lessons();
        prepare(battle, 1, 10);
        // The life on the pawn's panel as it walks off.
        std::set<std::string> walking;
        player.each_frame = [&] {
            const Object panel = player.find("pnl_player_105");
            if (panel && panel.shown() && panel.scale().x < 1) {
                walking.insert(panel["txt_player_105_life"].text());
            }
        };
        battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        // What the Bomb left of the 10.
        EXPECT_THAT(walking, ::testing::ElementsAre("-20"));
    }
}

} // namespace
