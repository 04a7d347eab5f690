#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace rules {

/// Player has the ids 1-16, starts on rows 1 and 2 and moves first. Enemy has the ids 101-116.
enum class Side : std::uint8_t { Player, Enemy };

/// How a piece moves, and the pattern in which a skill reaches.
BOOST_DEFINE_FIXED_ENUM_CLASS(Kind, std::uint8_t, Pawns, Rook, Knight, Bishops, Queen, King)

/// 1-16 or 101-116, as in the server's replies.
using PieceId = int;
inline constexpr PieceId no_piece = 0;
inline constexpr std::size_t army_size = 16;

constexpr bool is_piece_id(int id) {
    return (id >= 1 && id <= 16) || (id >= 101 && id <= 116);
}

constexpr Side other(Side side) {
    return side == Side::Player ? Side::Enemy : Side::Player;
}

constexpr Side side_of(PieceId id) {
    return id > 100 ? Side::Enemy : Side::Player;
}

constexpr PieceId king_of(Side side) {
    return side == Side::Player ? 5 : 113;
}

constexpr int home_row(Side side) {
    return side == Side::Player ? 1 : 8;
}

/// The change of row with which a side's pawns advance.
constexpr int forward(Side side) {
    return side == Side::Player ? 1 : -1;
}

/// A side's sixteen ids in rising order.
constexpr std::array<PieceId, army_size> ids_of(Side side) {
    std::array<PieceId, army_size> ids{};
    PieceId next = side == Side::Player ? 1 : 101;
    for (PieceId& id : ids) {
        id = next++;
    }
    return ids;
}

/// A distance in rows and columns.
struct Offset {
    int dy = 0;
    int dx = 0;
};

/// Row y and column x, each 1 to 8 on the board. The default square lies off the board.
struct Square {
    int y = 0;
    int x = 0;

    constexpr bool on_board() const { return y >= 1 && y <= 8 && x >= 1 && x <= 8; }
    constexpr Square operator+(Offset offset) const { return {y + offset.dy, x + offset.dx}; }
    bool operator==(const Square&) const = default;
};

/// One value for each of the 32 pieces, looked up by a valid id.
template <typename T>
struct PerPiece {
    std::array<T, 2 * army_size> values{};

    constexpr T& operator[](PieceId id) { return values[index(id)]; }
    constexpr const T& operator[](PieceId id) const { return values[index(id)]; }
    bool operator==(const PerPiece&) const = default;

private:
    static constexpr std::size_t index(PieceId id) {
        return static_cast<std::size_t>(id > 100 ? id - 101 + 16 : id - 1);
    }
};

/// Which piece stands on each square.
class Grid {
public:
    /// A square off the board reads as empty.
    constexpr PieceId at(Square square) const { return square.on_board() ? ids_[index(square)] : no_piece; }
    constexpr void set(Square square, PieceId id) { ids_[index(square)] = static_cast<std::uint8_t>(id); }
    bool operator==(const Grid&) const = default;

private:
    static constexpr std::size_t index(Square square) {
        return static_cast<std::size_t>((square.y - 1) * 8 + square.x - 1);
    }

    std::array<std::uint8_t, 64> ids_{};
};

/// Where a piece stands when a battle begins.
Square start_square(PieceId id);

/// The kind that a piece has until it is promoted.
Kind start_kind(PieceId id);

/// The letter of a column, "A" to "H", or "ERROR" for a column that does not exist.
std::string_view f_Set_Xpos_to_Letter(int XPOS);

} // namespace rules
