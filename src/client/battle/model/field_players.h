#pragma once

#include "client/core/screen.h"
#include "rules/hit.h"

namespace client {

using rules::PieceId;
using rules::Side;
using rules::Square;

/// All 32 ids, 1 to 16 first.
const std::array<PieceId, 2 * rules::army_size>& all_pieces();

/// The pieces and where they stand. Playback changes them step by step, and each reply then sets them right.
class Battle_FieldPlayers : public Component {
public:
    /// Fetches the bundles of the cards in play and takes the battle over. False when a download failed.
    Task<bool> F_loadPlayersFromAssetbundle(Reply reply);
    /// The values that a reply changes, as the server has them: health, attack, energy, effects, legal
    /// moves, the kinds of promoted pawns and the squares.
    void take_over(const protocol::Battledata& battle);
    /// Offline: the squares as the reply has them between the player's move and the computer's answer,
    /// unless that board holds no piece.
    void take_board_between(const protocol::Battledata& battle);
    /// Gives the side's pawns that the reply names as another kind that kind.
    void promote_pawns(const protocol::Battledata& battle, Side side);

    /// An empty card for an id that names no piece.
    const protocol::Player& piece(PieceId id) const;
    /// Off the board for a piece that has fallen.
    Square square_of(PieceId id) const;
    const rules::Grid& ChessFieldData() const { return grid_; }
    const std::vector<protocol::EventBonus>& bonuses() const { return bonuses_; }

    /// The piece with the effects that its list holds, the auras as they were last worked out.
    rules::Fighter fighter(PieceId id) const;
    /// The value on the piece's card of its last skill of that name, 0 when it has none: what a Bow or Punch
    /// strikes with during playback.
    int skill_value(PieceId id, const std::string& skill) const;

    /// Grows with every change, so that a view can tell when to draw anew.
    int revision() const { return revision_; }
    /// How many entries of the history the board shows played: those of the reply that it last took over.
    size_t entries_shown() const { return entries_shown_; }

    /// The pieces and the squares as they stand, to come back to.
    struct Snapshot {
        rules::PerPiece<protocol::Player> pieces;
        rules::Grid grid;
    };
    Snapshot snapshot() const { return {pieces_, grid_}; }
    void restore(const Snapshot& snapshot);

    // Provisional changes during playback. Those of an id that names no piece change nothing.
    protocol::Player& edit(PieceId id);
    void place(PieceId id, Square square);
    void fell(PieceId id);
    void apply(const rules::HitStep& step, PieceId attacker, PieceId defender);
    void add_effect(PieceId id, rules::EffectType type, int value);
    /// Takes the Bodyguard, Intimidate and Cheer entries off every piece and gives each piece on the board
    /// those that reach it from where the pieces stand now, or on `field` where one is given that holds a
    /// piece, with the pieces that it lacks where they stand now on the squares that it leaves empty; the
    /// other entries keep their order.
    void recompute_auras(const protocol::ChessField* field = nullptr);

private:
    void fill_grid(const protocol::ChessField& field);
    /// The auras that each piece gives the squares round it.
    rules::Pieces carriers() const;

    rules::PerPiece<protocol::Player> pieces_;
    /// What the changes of an id that names no piece go into, emptied before each.
    protocol::Player nobody_;
    rules::Grid grid_;
    std::vector<protocol::EventBonus> bonuses_;
    int revision_ = 0;
    size_t entries_shown_ = 0;
};

/// White at good health, yellow from half, red below a fifth, and green above the maximum.
Color life_color(const protocol::Player& piece);

} // namespace client
