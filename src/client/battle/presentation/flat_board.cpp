/*
 * Shows the battle on a flat board by reading the sibling model and never changing it. Panels are
 * looked up once on creation, then found by piece id. Life and icons are refreshed when the
 * model's revision moves on, while places change only through calls from outside. A selection is
 * drawn over the model's arrangement, so its tentative move vanishes when the panels are arranged
 * again. The withheld flags take part in every arrangement until place_panels resets them.
 */
#include "client/battle/presentation/flat_board.h"

#include "client/widgets/card_tile.h"

namespace client {

namespace {

constexpr float square_width = 174;

} // namespace

// The y comes first: a square with x 5 and y 3 is pnl_3_5. The children of the mark layers carry
// this name with a suffix, so both must keep this order.
std::string square_name(Square square) {
    return fmt::format("pnl_{}_{}", square.y, square.x);
}

void FlatBoard::on_create() {
    for (const PieceId id : all_pieces()) {
        // Later lookups by id go through panels_, so this has to run before panel() is of use.
        panels_[id] = pnl_Player[fmt::format("pnl_player_{}", id)];
    }
}

void FlatBoard::dress(const std::string& banner) {
    for (const PieceId id : all_pieces()) {
        panel(id)["img_figur"].set_picture(bundles().Load_Players_Front(board().piece(id).card_id));
    }
    // An empty banner gives an empty list, which skips the loop but still lets the panels be
    // placed below.
    for (const Object& square : banner.empty() ? std::vector<Object>() : BattleFieldSquars.children()) {
        const Object slab = square["Slab"];
        slab.set_picture(
            bundles().Load_Planet(fmt::format("{}_Stage_Square_{}", banner, world().random_int(1, 3))));
        // Turning by quarters varies the art and keeps the slab's edges in line with the board: a
        // draw of 2 gives 180 degrees.
        slab.set_local_rotation(from_euler({0, 0, 90 * world().random_int(0, 3)}));
    }
    place_panels();
}

void FlatBoard::on_late_frame() {
    // The exchange stores the new revision and returns the old one. With 4 shown and the model at
    // 5 it returns 4, so the panels are redrawn; in the next frame it returns 5 and the work is
    // skipped.
    if (std::exchange(shown_revision_, board().revision()) == board().revision()) {
        return;
    }
    // Only values are refreshed here. Placing the panels too would snap one back to its square in
    // the middle of an animation.
    for (const PieceId id : all_pieces()) {
        const protocol::Player& piece = board().piece(id);
        const Object life = panel(id)[fmt::format("txt_player_{}_life", id)];
        life.set_text(piece.CARD_HEALTH);
        life.set_color(life_color(piece));
        panel(id)["img_card_typ"].set_picture(
            bundles().SkillIconsLoad((rules::side_of(id) == Side::Player ? "sW" : "sB") + piece.CARD_TYPE));
    }
}

// Subtracting 4.5 from all three parts centres squares 1 to 8 on the board's origin and leaves a
// depth of 0. An x of 1 gives -3.5 * 174 = -609, and an x of 8 gives 609.
Vec3 FlatBoard::position_of(Square square) const {
    return BattleFieldSquars.to_world((Vec3(square.x, square.y, 4.5f) - 4.5f) * square_width);
}

void FlatBoard::place_panels() {
    // The flags are reset before arranging, or withheld panels would stay hidden.
    withheld_ = {};
    arrange_panels();
}

// Changes the flag only; the panel itself follows at the next arrangement.
void FlatBoard::set_withheld(PieceId id, bool withheld) {
    if (rules::is_piece_id(id)) {
        withheld_[id] = withheld;
    }
}

// Undoes whatever a selection or a burial did to a panel: its visibility, its scale and its place.
// A piece off the board is hidden and keeps its last position.
void FlatBoard::arrange_panels() const {
    for (const PieceId id : all_pieces()) {
        const Square square = board().square_of(id);
        panel(id).set_active(square.on_board() && !withheld_[id]);
        panel(id).set_scale(Vec3(1));
        if (square.on_board()) {
            panel(id).set_position(position_of(square));
        }
    }
}

void FlatBoard::show_mark(const Object& layer, Square square, const char* suffix, const char* look) const {
    const Object mark = layer[square_name(square) + suffix];
    mark.show();
    for (const Object& form : mark.children()) {
        // Each form is set either way, so a mark that is used again doesn't keep its former look.
        form.set_active(form.name() == look);
    }
}

void FlatBoard::mark_square(Square square) const {
    show_mark(pnl_PossibleSteps, square, "_mark", "Trace");
}

void FlatBoard::mark_with_skill(Square square, const std::string& skill) const {
    show_mark(pnl_PossibleStepsSkill, square, "_mark_skill", "Target");
    pnl_PossibleStepsSkill[square_name(square) + "_mark_skill"]["Icon"].set_picture(skill_icon(skill));
}

// Reach marks go as well, since they are children of the skill layer. Panels that a selection
// moved or hid stay as they are until they are arranged.
void FlatBoard::clear_marks() const {
    for (const Object& layer : {pnl_PossibleSteps, pnl_PossibleStepsSkill}) {
        for (const Object& mark : layer.children()) {
            mark.hide();
        }
    }
    pnl_player_marker.hide();
    pnl_move_choice.hide();
    pnl_skill_marker.hide();
}

// Draws as much as has been chosen: a piece, then its square, then a skill. Clearing and arranging
// first removes what the previous selection drew, so this can be called after each change.
void FlatBoard::show(const Selection& selection) const {
    clear_marks();
    arrange_panels();
    const rules::Turn& turn = selection.turn();
    if (!selection.has_piece()) {
        return;
    }
    // Read before the panel is moved to the chosen square, so the marker stays where the piece
    // stands in the model.
    pnl_player_marker.set_position(panel(turn.piece).position());
    pnl_player_marker.show();
    if (!selection.has_square()) {
        for (const protocol::CARDPossibleMove& move : board().piece(turn.piece).CARD_Possible_Moves) {
            show_mark(pnl_PossibleSteps, {move.y, move.x}, "_mark", move.kill ? "Attack" : "Move");
        }
        return;
    }

    const PieceId defender = board().ChessFieldData().at(turn.to);
    if (defender != rules::no_piece) {
        // The moving panel is about to take this very place. The model still has the defender, so
        // the next arrangement brings its panel back unless it is withheld.
        panel(defender).hide();
    }
    panel(turn.piece).set_position(position_of(turn.to));
    // The move marks are gone once the square is chosen; the choice has a mark of its own.
    pnl_move_choice.set_position(position_of(turn.to));
    pnl_move_choice.show();
    for (const Object& form : pnl_move_choice.children()) {
        form.set_active(form.name() == (defender == rules::no_piece ? "Trace" : "Attack"));
    }
    if (const SkillOption* option = selection.chosen_skill()) {
        // A target mark stands only on a target; the other squares within reach have marks of their own.
        for (const rules::ReachedSquare& reached : option->reach.FieldsThatSkillReach) {
            pnl_PossibleStepsSkill[square_name(reached.square) + "_reach"].show();
        }
        for (const rules::ReachedSquare& target : option->reach.possibleSkillMovesCalc_After_Edit) {
            mark_with_skill(target.square, option->name());
        }
        pnl_skill_marker.set_position(position_of(selection.target()));
        pnl_skill_marker.show();
    }
}

ENGINE_COMPONENT(FlatBoard, BattleFieldSquars, pnl_Player, pnl_PossibleSteps, pnl_PossibleStepsSkill,
                 pnl_player_marker, pnl_move_choice, pnl_skill_marker);

} // namespace client
