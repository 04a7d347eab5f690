/*
 * Checks skills from their reach to their effect: which squares a pattern covers, which pieces may
 * be aimed at, who is hit and by how much, and how long the effects last. Castling is included
 * because it can fire a passive as a skill. Cast skills start from the square the piece has moved
 * to, and the costs and values in the tests are set against the starting energy of 5, attack of 10
 * and health of 30. The last two tests cover the reading of names.
 */
#include "rules/names.h"
#include "rules/position.h"
#include "rules/skill_facts.h"
#include "rules/skill_reach.h"

namespace rules {
namespace {

using testing::ElementsAre;
using enum SkillType;

TEST(SkillReach, FollowsEachPatternInOrder) {
    struct Case {
        Kind direction;
        const char* caster;
        const char* from;
        const char* pieces;
        const char* empty;
    };
    // The order is part of the expectation: the queen's lines go down, up, right, left, then
    // up-left, up-right, down-right and down-left. A line ends at the first piece, friend or foe.
    // The caster's old square counts as empty, so from d4 the line passes d3 and ends at d2. For
    // pawns the caster's side sets the direction: d3 looks up the board, d6 down.
    const Case cases[] = {
        {Kind::Queen, "d3", "d4", "d2 d6 g4 b4 b6 g7 f2 c3", "d3 d5 e4 f4 c4 c5 e5 f6 e3"},
        {Kind::Rook, "d3", "a1", "h1", "a2 a3 a4 a5 a6 a7 a8 b1 c1 d1 e1 f1 g1"},
        {Kind::Bishops, "d3", "a1", "c3", "b2"},
        {Kind::King, "d3", "g8", "g7 h8", "f8 f7 h7"},
        {Kind::Knight, "d3", "b7", "d6", "c5 a5 d8"},
        {Kind::Pawns, "d3", "c5", "b6 d6", "c6"},
        {Kind::Pawns, "d3", "c8", "", ""},
        {Kind::Pawns, "d6", "c5", "b4", "c4 d4"},
    };
    const Position p("7k/6p1/1p1r4/8/1p4P1/2PQ4/3P1P2/7K");
    for (const Case& c : cases) {
        const SkillReach reach =
            F_CalculatePossibleSkillMoves(p.battle.grid, square(c.from), c.direction, Bow, p.id(c.caster));
        EXPECT_EQ(squares_of(reach.PossibleSkillMovesCalc), c.pieces);
        EXPECT_EQ(squares_of(reach.FieldsThatSkillReach), c.empty);
    }
}

TEST(SkillReach, OffersEnemiesOrFriendsByTheSkill) {
    const SkillTargets pieces{{3, square("a1")}, {101, square("b1")}};
    for (const SkillFacts& facts : skill_facts) {
        // The caster's side is chosen so that b1 is always the right answer: as a friend for
        // supportive skills, as an enemy for the others.
        const Side caster = facts.supportive ? Side::Enemy : Side::Player;
        EXPECT_EQ(squares_of(F_Sort_Possible_Skill_Movements_on_SKILL(pieces, facts.type, caster)), "b1")
            << name_of(facts.type);
    }
}

TEST(Skills, HitTheirAreaAndChangeTheirValue) {
    struct Case {
        SkillType skill;
        const char* target;
        const char* hits;
        int Piece::*value;
        int expected;
    };
    // The value 12 acts on 30 health, 10 attack or 5 energy, and losses stop at 0. Heal has no
    // such stop upwards and lifts 20 to 32, above the starting health. Bomb passes over the
    // player's pawn on e5 beside its target, and Thunderforce gets to f5, which touches neither h3
    // nor h4.
    const Case cases[] = {
        {Bow, "d5", "d5", &Piece::health, 18},           {Punch, "d5", "d5 d6", &Piece::health, 18},
        {Bomb, "d5", "d5 d6 c6 e6", &Piece::health, 18}, {Thunderforce, "h3", "h3 h4 f5", &Piece::health, 18},
        {Heal, "b3", "b3 b4 a2", &Piece::health, 32},    {Motivation, "b3", "b3", &Piece::attack, 22},
        {Downgrade, "d5", "d5", &Piece::attack, 0},      {Energydrink, "b3", "b3", &Piece::energy, 17},
        {Energykill, "d5", "d5", &Piece::energy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c.skill));
        Position p("4k3/8/2ppp3/3pPp2/PP5p/1P5p/PP6/3RK3");
        p["d1"].skills = {{c.skill, Kind::Rook, 12, 2}};
        // Both a4 and the unhurt b2 also lie beside b3, yet Heal leaves them out.
        for (const char* wounded : {"b3", "b4", "a2", "a4"}) {
            p[wounded].health = 20;
        }
        const SkillMove skill =
            p.play("d1 d3 " + std::string(name_of(c.skill)) + " " + c.target).skill.value();
        EXPECT_EQ(squares_of(skill.hits), c.hits);
        EXPECT_EQ(skill.target, square(c.target));
        for (const SkillHit& hit : skill.hits) {
            EXPECT_EQ(p.battle.pieces[hit.id].*c.value, c.expected);
        }
        EXPECT_EQ(p["d3"].energy, 3);
    }
}

TEST(Skills, AFallingBodyguardStillCoversAndItsDeathUncoversACheck) {
    Position p("3k4/8/8/2pp4/8/8/8/3RK3");
    p["d1"].skills = {{Bomb, Kind::Rook, 12, 2}};
    p["d5"].passives = {{PassiveType::Bodyguard, 5}};
    p["d5"].health = 7;
    const PieceId guard = p.id("d5");

    const Entry entry = p.play("d1 d2 Bomb d5");
    // The guard's own cover leaves 12 - 5 = 7, exactly its health. The pawn on c5 still loses 7
    // instead of 12, so the defences must be read before the first death counts. With d5 empty the
    // rook on d2 gives check, and this check does bring a strike.
    EXPECT_THAT(entry.skill->hits,
                ElementsAre(SkillHit{guard, square("d5"), true}, SkillHit{p.id("c5"), square("c5")}));
    // The entry holds the skill's value before any defence.
    EXPECT_EQ(entry.skill->value, 12);
    EXPECT_EQ(p["c5"].health, 23);
    EXPECT_THAT(entry.check_strikes, ElementsAre(entry.id));
}

TEST(Skills, PoisonTicksThreeTimesForEitherSideLessStatusheal) {
    Position p("r3k3/6p1/8/8/8/8/1P6/4K2R");
    p["h1"].skills = {{Poison, Kind::Rook, 4, 1}};
    p["a8"].skills = {{Poison, Kind::Rook, 4, 1}};
    p["e8"].skills = {{Statusheal, Kind::Queen, 3, 1}};

    p.play("h1 g1 Poison g7");
    // Poison ticks at the end of a turn of the victim's own side, so g7 loses its first 4 now and
    // b2 waits for the player's next turn.
    EXPECT_THAT(p.play("a8 b8 Poison b2").stats_changes,
                ElementsAre(StatsChange{StatsChange::Cause::Poison, p.id("g7"), 4}));
    // Statusheal works before the tick of the same turn and cuts the two ticks left on g7 to 4 - 3
    // = 1 each. The turns go on past the third tick to show that no fourth follows.
    for (const char* turn : {"e1 e2", "e8 e7 Statusheal g7", "e2 e1", "e7 e8", "e1 e2", "e8 e7", "e2 e1"}) {
        p.play(turn);
    }
    EXPECT_EQ(p["b2"].health, 30 - 4 - 4 - 4);
    EXPECT_EQ(p["g7"].health, 30 - 4 - 1 - 1);
}

TEST(Skills, ShieldsAddUpAndWearOffOneByOne) {
    Position p("4k3/8/8/8/8/8/8/R3K3");
    p["a1"].skills = {{Shield, Kind::Rook, 6, 1}};
    // Each cast of 6 lasts through the round after its own and is gone at the end of the next: 6,
    // then 6 + 6, then the second alone, then nothing.
    const std::tuple<const char*, const char*, int> rounds[] = {{"a1 b1 Shield e1", "e8 e7", 6},
                                                                {"b1 a1 Shield e1", "e7 e8", 12},
                                                                {"a1 b1", "e8 e7", 6},
                                                                {"b1 a1", "e7 e8", 0}};
    for (const auto& [own, answer, shield] : rounds) {
        p.play(own);
        p.play(answer);
        EXPECT_EQ(total(p["e1"].shield), shield);
    }
}

TEST(Castling, FiresAPassiveOfTheKingOrItsRookOnThatWing) {
    struct Case {
        const char* carrier;
        PassiveType passive;
        const char* turn;
        const char* hits;
        Effects effects;
        int health;
    };
    // The areas are taken after castling, so Groupprotect finds the rook on f1 and the king on g1.
    // Poison is laid on but has not ticked yet, which leaves health at 30, while Fireblast takes
    // its 9 at once.
    const Case cases[] = {
        {"e1", PassiveType::Poisonshots, "e1 g1", "f7 g5 h8", {{EffectType::Poison, 9}}, 30},
        {"a1", PassiveType::Fireblast, "e1 c1", "b8 b7 d7", {}, 21},
        {"h1",
         PassiveType::Groupprotect,
         "e1 g1",
         "f1 f2 g1",
         {{EffectType::Shield, 9}, {EffectType::Statusheal, 9}},
         30},
    };
    for (const Case& c : cases) {
        Position p("1n2k2r/pp1p1pp1/2p5/6p1/8/7P/4PP2/R3K2R w KQ");
        p[c.carrier].passives = {{c.passive, 9}};
        const SkillMove skill = p.play(c.turn).skill.value();
        EXPECT_EQ(name_of(skill.type), name_of(c.passive));
        EXPECT_EQ(squares_of(skill.hits), c.hits);
        for (const SkillHit& hit : skill.hits) {
            EXPECT_EQ(effects_on(p.battle, hit.id), c.effects);
            EXPECT_EQ(p.battle.pieces[hit.id].health, c.health);
        }
    }
    // The rook on a1 takes no part in castling to g1, so its passive stays silent.
    Position other_rook("4k3/8/8/8/8/8/8/R3K2R w KQ");
    other_rook["a1"].passives = {{PassiveType::Groupprotect, 9}};
    EXPECT_FALSE(other_rook.play("e1 g1").skill);
}

TEST(Castling, ASkillAimedAtTheRookFollowsItAndReplacesThePassive) {
    Position p("4k3/8/8/8/8/8/8/4K2R w K");
    p["e1"].skills = {{Motivation, Kind::King, 4, 1}};
    p["e1"].passives = {{PassiveType::Groupprotect, 9}};
    // The target is named by the square the rook stands on before the turn, and the entry reports
    // the one it ends on.
    EXPECT_EQ(p.play("e1 g1 Motivation h1").skill->target, square("f1"));
    EXPECT_EQ(p["f1"].attack, 14);
    // No shield on f1 means that Groupprotect did not fire beside the chosen skill.
    EXPECT_EQ(total(p["f1"].shield), 0);
}

TEST(Names, AreReadInBothSpellings) {
    EXPECT_EQ(parse_skill("thunderforce"), Thunderforce);
    EXPECT_EQ(parse_passive("Groupprotect"), PassiveType::Groupprotect);
    EXPECT_EQ(parse_kind("Bishops"), Kind::Bishops);
    EXPECT_EQ(parse_effect("Intimidate"), EffectType::Intimidate);
    // Just the first letter may be either case, so "BOMB" is refused.
    for (const char* unknown : {"", "null", "IceStaff", "BOMB"}) {
        EXPECT_FALSE(parse_skill(unknown)) << unknown;
    }
}

TEST(Names, OfTheRepliesCountOnlyAsTheyAreSpelled) {
    EXPECT_EQ(skill_named("Thunderforce"), Thunderforce);
    EXPECT_EQ(passive_named("Cheer"), PassiveType::Cheer);
    EXPECT_EQ(kind_named("Pawns"), Kind::Pawns);
    EXPECT_EQ(effect_named("Shield"), EffectType::Shield);
    // Stricter than the parse functions: "thunderforce" is accepted there but not here, and a
    // trailing space is enough to fail.
    for (const char* other : {"", "thunderforce", "cheer", "pawns", "shield", "Shield ", "Pawn"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(skill_named(other));
        EXPECT_FALSE(passive_named(other));
        EXPECT_FALSE(kind_named(other));
        EXPECT_FALSE(effect_named(other));
    }
}

} // namespace
} // namespace rules
