/*
 * Builds battles for tests and plays them out. A position's text is first read into pieces without
 * ids, and battle_from_fen then gives each piece an id, because the rules look pieces up by id.
 * perft counts turn sequences from such a battle, playing each turn on a copy. random_battle draws
 * its cards from a seed instead, and wins_against changes its own copy of a battle turn by turn
 * until there is a result.
 */
#include "testing/battles.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>

#include "rules/resolve.h"
#include "rules/skill_facts.h"

namespace testing {

using namespace rules;

namespace {

/// A piece read from a position, still without an id.
struct Placement {
    Side side;
    Kind kind;
    Square square;
};

// Walks the board from row 8, column 1, with x as the next free column, so a full row leaves x at
// 9. In "4P3", x goes from 1 to 5, the pawn takes column 5, and 6 + 3 gives 9. A slash counts only
// at 9, so a short or overlong row stops the walk, and the check after the loop then throws.
std::vector<Placement> read_placements(std::string_view rows) {
    constexpr std::string_view letters = "prnbqk"; // In the order of Kind.
    std::vector<Placement> placements;
    Square next{8, 1};
    for (const unsigned char letter : rows) {
        const std::size_t kind = letters.find(static_cast<char>(std::tolower(letter)));
        if (letter == '/' && next.x == 9) {
            next = {next.y - 1, 1};
        } else if (std::isdigit(letter)) {
            next.x += letter - '0';
        } else if (kind != letters.npos && next.on_board()) {
            placements.push_back(
                {std::isupper(letter) ? Side::Player : Side::Enemy, static_cast<Kind>(kind), next});
            ++next.x;
        } else {
            break;
        }
    }
    if (next != Square{1, 9}) {
        throw std::invalid_argument("a position has eight rows of eight squares");
    }
    return placements;
}

bool is_at_home(const Placement& piece, PieceId id) {
    return start_kind(id) == piece.kind && start_square(id) == piece.square;
}

bool is_of_its_kind(const Placement& piece, PieceId id) {
    return start_kind(id) == piece.kind;
}

bool is_no_king(const Placement& piece, PieceId id) {
    return piece.kind != Kind::King && start_kind(id) != Kind::King;
}

// Depth 1 returns the size of the turn list without playing the turns, which saves the widest
// level of the tree. With 20 turns at depth 2, it makes 20 copies and adds up 20 list sizes.
std::uint64_t count_leaves(const Battle& battle, int depth) {
    if (depth <= 0) {
        return 1;
    }
    const std::vector<Turn> turns = legal_turns(battle);
    if (depth == 1) {
        return turns.size();
    }
    std::uint64_t leaves = 0;
    for (const Turn& turn : turns) {
        // Resolving changes the battle, so each turn needs a fresh copy of the position.
        Battle next = battle;
        resolve_turn(next, turn);
        leaves += count_leaves(next, depth - 1);
    }
    return leaves;
}

/// The skills that a card may have: all but those of a castling.
const std::vector<SkillFacts> card_skills = [] {
    std::vector<SkillFacts> skills;
    std::ranges::copy_if(skill_facts, std::back_inserter(skills),
                         [](const SkillFacts& facts) { return !facts.castling; });
    return skills;
}();

// The order of the draws is part of the result: adding, removing or moving one changes every later
// card of the same seed.
Card random_card(Kind kind, std::mt19937_64& random) {
    const auto between = [&](int low, int high) {
        // Both bounds are included: between(15, 30) takes a remainder of 0 to 15. The sequence of
        // std::mt19937_64 is fixed by the standard, while the results of
        // std::uniform_int_distribution may differ between libraries.
        return low + static_cast<int>(random() % (high - low + 1));
    };
    const bool pawn = kind == Kind::Pawns;
    Card card{.attack = pawn ? between(15, 30) : between(25, 50),
              .health = kind == Kind::King ? between(150, 220)
                        : pawn             ? between(20, 45)
                                           : between(35, 80),
              .energy = between(2, 8)};
    for (int count = pawn ? between(0, 1) : between(1, 3); count > 0; --count) {
        const SkillFacts& facts = card_skills[between(0, static_cast<int>(card_skills.size()) - 1)];
        const bool moves_energy =
            facts.effect == SkillEffect::raise_energy || facts.effect == SkillEffect::lower_energy;
        card.skills.push_back({facts.type, static_cast<Kind>(between(0, static_cast<int>(Kind::King))),
                               moves_energy ? between(2, 5) : between(6, 18), between(1, 3)});
    }
    const bool castles = kind == Kind::King || kind == Kind::Rook;
    // Kings and rooks get a passive every time and draw from the range up to Groupprotect; other
    // kinds get one half of the time, up to Jab. Both ranges follow the order of PassiveType.
    if (castles || between(0, 1) == 0) {
        const PassiveType last = castles ? PassiveType::Groupprotect : PassiveType::Jab;
        card.passives.push_back(
            {static_cast<PassiveType>(between(0, static_cast<int>(last))), between(3, 12)});
    }
    return card;
}

} // namespace

// Squares hold the row first, so "e4" becomes {4, 5}. A name of fewer than two characters throws
// std::out_of_range.
Square square(std::string_view name) {
    return {name.at(1) - '0', name.at(0) - 'a' + 1};
}

Battle battle_from_fen(const std::string& fen, const Card& card) {
    std::string rows;
    std::string to_move;
    std::string rights;
    std::istringstream(fen) >> rows >> to_move >> rights;

    Battle battle{.turns_played = to_move == "b" ? 1 : 0};
    const std::vector<Placement> placements = read_placements(rows);
    // The passes go from strict to loose. Pieces on their start squares claim their own ids first,
    // so that a wandering rook can't take the id of one still at home. Then moved pieces take free
    // ids of their kind, and what is left, such as a second queen, takes the id of any missing
    // piece but a king.
    for (const auto suits : {is_at_home, is_of_its_kind, is_no_king}) {
        for (const Placement& piece : placements) {
            for (const PieceId id : ids_of(piece.side)) {
                // Nothing leaves the loops after a placement, so these checks keep a piece from
                // getting two ids and an id from getting two pieces.
                if (battle.grid.at(piece.square) == no_piece && !battle.pieces[id].alive() &&
                    suits(piece, id)) {
                    battle.pieces[id] = make_piece(card, piece.kind);
                    battle.pieces[id].moves_made = is_at_home(piece, id) ? 0 : 1;
                    battle.place(id, piece.square);
                }
            }
        }
    }
    const auto placed = [&](const Placement& piece) { return battle.grid.at(piece.square) != no_piece; };
    if (!std::ranges::all_of(placements, placed) || !battle.pieces[king_of(Side::Player)].alive() ||
        !battle.pieces[king_of(Side::Enemy)].alive()) {
        throw std::invalid_argument("each side has one king and at most fifteen other pieces");
    }
    // This must follow the placement, which overwrites the piece. A missing right counts as a move
    // of that rook, not of the king: with "Kq", the rooks 1 and 116 count as moved.
    for (const auto& [right, rook] : {std::pair{'Q', 1}, {'K', 8}, {'q', 109}, {'k', 116}}) {
        battle.pieces[rook].moves_made += rights.find(right) == rights.npos ? 1 : 0;
    }
    return battle;
}

std::uint64_t perft(const std::string& fen, int depth) {
    Battle battle = battle_from_fen(fen, {.attack = 1, .health = 1});
    for (const Side side : {Side::Player, Side::Enemy}) {
        battle.pieces[king_of(side)].health = 1'000'000; // Outlasts every check strike.
    }
    return count_leaves(battle, depth);
}

Battle random_battle(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    Army player;
    for (const PieceId id : ids_of(Side::Player)) {
        player[id - 1] = random_card(start_kind(id), random);
    }
    Army enemy = player;
    // The halves of an army lie the other way round for the enemy: the player's rooks have the ids
    // 1 and 8, the enemy's 109 and 116. With sixteen cards, the one at index 0 moves to index 8.
    std::ranges::rotate(enemy, enemy.begin() + army_size / 2);
    return start_battle(player, enemy);
}

bool wins_against(opponent::Strength first, opponent::Strength second, Battle battle, std::uint64_t seed,
                  const TurnWatcher& watch) {
    const Side first_side = seed % 2 == 0 ? Side::Player : Side::Enemy;
    while (!battle.result) {
        // Playing the turn changes the battle, and the watcher is to see the state that the turn
        // was chosen in.
        const Battle before = battle;
        const auto start = std::chrono::steady_clock::now();
        const Turn turn =
            opponent::choose_turn(battle, battle.to_move() == first_side ? first : second, seed);
        const std::chrono::duration<double, std::milli> thinking = std::chrono::steady_clock::now() - start;
        if (check_turn(battle, turn)) {
            throw std::logic_error("the opponent chose a turn that is not allowed");
        }
        const Entry entry = play_turn(battle, turn);
        if (watch) {
            watch(before, entry, thinking.count());
        }
    }
    return battle.result->winner == first_side;
}

} // namespace testing
