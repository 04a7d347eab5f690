/*
 * Starting squares and kinds are computed from the id alone, as each side's sixteen ids fill two
 * rows from column 1 upwards.
 */
#include "rules/board.h"

namespace rules {

Square start_square(PieceId id) {
    // Id 113 gives index 12, hence row 7 + 1 = 8 and column 1 + 4 = 5, where `officers` has the
    // king.
    const int index = id % 100 - 1;
    const int first_row = side_of(id) == Side::Player ? 1 : 7;
    return {first_row + index / 8, 1 + index % 8};
}

Kind start_kind(PieceId id) {
    using enum Kind;
    constexpr std::array officers{Rook, Knight, Bishops, Queen, King, Bishops, Knight, Rook};
    const Square square = start_square(id);
    return square.y == home_row(side_of(id)) ? officers[static_cast<std::size_t>(square.x - 1)] : Pawns;
}

std::string_view f_Set_Xpos_to_Letter(int XPOS) {
    constexpr std::string_view letters = "ABCDEFGH";
    return XPOS >= 1 && XPOS <= 8 ? letters.substr(static_cast<std::size_t>(XPOS - 1), 1) : "ERROR";
}

} // namespace rules
