/*
 * Checks which turns are legal and what a turn does to the pieces on the board. Move generation is
 * compared with known node counts, and the other tests play or check single turns on small boards.
 * Many of them rest on one rule: an attack that does not kill leaves the attacker where it stood,
 * so it neither moves nor arrives.
 */
#include "rules/position.h"

namespace rules {
namespace {

TEST(Moves, CountsMatchChessWithoutEnPassant) {
    // Chess has 4865609 positions at this depth, 258 of them reached by en passant; leaving those
    // out gives the number here.
    EXPECT_EQ(testing::perft("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5), 4865351U);
    EXPECT_EQ(testing::perft("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4),
              4079596U);
    EXPECT_EQ(testing::perft("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5), 671300U);
    EXPECT_EQ(testing::perft("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4), 422146U);
}

TEST(Moves, ABattleOpensWithEachIdOnItsSquare) {
    const Battle battle = start_battle({}, {});
    // Ids run along the rows from the a-file: 1 to 8 and 9 to 16 for the player, 101 to 108 on row
    // 7 and 109 to 116 on row 8 for the enemy. The kings are therefore 5 and 113, numbers that
    // other tests use directly.
    const std::tuple<const char*, PieceId, Kind> cases[] = {
        {"a1", 1, Kind::Rook},   {"d1", 4, Kind::Queen},    {"e1", 5, Kind::King},
        {"a2", 9, Kind::Pawns},  {"h2", 16, Kind::Pawns},   {"a7", 101, Kind::Pawns},
        {"a8", 109, Kind::Rook}, {"b8", 110, Kind::Knight}, {"d8", 112, Kind::Queen},
        {"e8", 113, Kind::King}, {"f8", 114, Kind::Bishops}};
    for (const auto& [name, id, kind] : cases) {
        EXPECT_EQ(battle.grid.at(square(name)), id) << name;
        EXPECT_EQ(battle.pieces[id].kind, kind) << name;
    }
    EXPECT_EQ(battle.to_move(), Side::Player);
}

TEST(Moves, ARookThatOnlyHitMayStillCastle) {
    Position p("r3k3/8/8/8/8/7p/8/4K2R w Kq");
    // The pawn on h3 keeps 20 of its 30 health, so the rook stays on h1 and its castling right
    // must survive.
    p.play("h1 h3");
    EXPECT_TRUE(p.play("e8 c8").rochade);
    EXPECT_TRUE(p.play("e1 g1").rochade);
    EXPECT_EQ(p.id("d8"), 109);
    EXPECT_EQ(p.id("f1"), 8);
}

TEST(Moves, APawnIsPromotedOnlyWhenItArrives) {
    // A king is no valid choice and becomes a queen. The knight on b8 survives the blow, so that
    // pawn stays on a7 unpromoted, and a king's move ignores the choice.
    const std::tuple<const char*, Kind, std::optional<Kind>> cases[] = {{"a7 a8", Kind::Knight, Kind::Knight},
                                                                        {"a7 a8", Kind::King, Kind::Queen},
                                                                        {"a7 b8", Kind::Rook, std::nullopt},
                                                                        {"e1 e2", Kind::Rook, std::nullopt}};
    for (const auto& [turn, chosen, expected] : cases) {
        Position p("1n6/P7/7k/8/8/8/8/4K3");
        // Taken before the turn, since a7 may be empty afterwards and the lookup would throw. The
        // reference follows the piece, as pieces are stored by id and not by square.
        const Piece& pawn = p["a7"];
        EXPECT_EQ(p.play(turn, chosen).promotion, expected) << turn;
        EXPECT_EQ(pawn.kind, expected.value_or(Kind::Pawns)) << turn;
        EXPECT_EQ(pawn.attack, 10);
    }
}

TEST(Moves, ATurnIsRefusedForItsReason) {
    Position p("4k3/p7/8/p7/7p/8/8/R3K3");
    p["a1"].skills = {{SkillType::Bow, Kind::Rook, 7, 5}, {SkillType::Bomb, Kind::Rook, 7, 6}};
    using enum TurnError;
    // A skill is cast from the square the piece moves to. Bow costs exactly the 5 energy at hand,
    // Bomb 6. The targets out of reach are, in order, one hidden behind a5, a friend, an empty
    // square and one off the board. Castling to c1 fails because the position grants no right to
    // it.
    const std::pair<const char*, std::optional<TurnError>> cases[] = {{"a1 a4 Bow h4", std::nullopt},
                                                                      {"a7 a6", NotYourPiece},
                                                                      {"d4 d5", NotYourPiece},
                                                                      {"a1 b2", IllegalMove},
                                                                      {"a1 a0", IllegalMove},
                                                                      {"e1 c1", IllegalMove},
                                                                      {"a1 a4 Heal e1", UnknownSkill},
                                                                      {"a1 a5 Bow a7", SkillAfterAttack},
                                                                      {"a1 a4 Bomb a5", NotEnoughEnergy},
                                                                      {"a1 a4 Bow a7", TargetOutOfReach},
                                                                      {"a1 b1 Bow e1", TargetOutOfReach},
                                                                      {"a1 a4 Bow b4", TargetOutOfReach},
                                                                      {"a1 a4 Bow z9", TargetOutOfReach}};
    for (const auto& [turn, error] : cases) {
        // All cases share one position, so check_turn must leave the battle as it is.
        EXPECT_EQ(check_turn(p.battle, p.turn(turn)), error) << turn;
    }
    // An id that belongs to no piece is refused like a foreign one.
    EXPECT_EQ(check_turn(p.battle, {17, square("a2")}), NotYourPiece);
    p.battle.fell(113);
    EXPECT_EQ(check_turn(p.battle, p.turn("a1 a2")), BattleOver);
}

} // namespace
} // namespace rules
