#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "rules/names.h"
#include "rules/resolve.h"
#include "testing/battles.h"

namespace rules {

using testing::square;

/// A small battle whose pieces all start with attack 10, health 30 and energy 5, addressed by their squares.
struct Position {
    explicit Position(const std::string& fen)
        : battle(testing::battle_from_fen(fen, {.attack = 10, .health = 30, .energy = 5})) {}

    PieceId id(std::string_view name) const { return battle.grid.at(square(name)); }

    Piece& operator[](std::string_view name) {
        if (id(name) == no_piece) {
            throw std::out_of_range("no piece on " + std::string(name));
        }
        return battle.pieces[id(name)];
    }

    /// From "e2 e4", or "e2 e4 Bomb d5" with a skill and its target.
    Turn turn(const std::string& text) const {
        std::string from;
        std::string to;
        std::string skill;
        std::string target;
        std::istringstream(text) >> from >> to >> skill >> target;
        Turn turn{id(from), square(to)};
        if (!skill.empty()) {
            turn.cast = Cast{parse_skill(skill).value(), square(target)};
        }
        return turn;
    }

    Entry play(const std::string& text, Kind promotion = Kind::Queen) {
        Turn chosen = turn(text);
        chosen.promotion = promotion;
        if (check_turn(battle, chosen)) {
            throw std::invalid_argument("not allowed: " + text);
        }
        return play_turn(battle, chosen);
    }

    Battle battle;
};

inline std::string name_of(Square square) {
    return {static_cast<char>('a' + square.x - 1), static_cast<char>('0' + square.y)};
}

/// The squares of a list's entries, as "e4 d5".
inline std::string squares_of(const auto& list) {
    std::string names;
    for (const auto& entry : list) {
        names += (names.empty() ? "" : " ") + name_of(entry.square);
    }
    return names;
}

} // namespace rules
