#pragma once

#include "client/battle/model/field_players.h"
#include "client/battle/presentation/framing.h"

namespace client {

/// The centre of a square on the 3D board.
Vec3 stage_position(Square square);

/// A piece on the 3D board: the template "stage_figure".
class StageFigure : public Component {
public:
    /// Takes on the piece's kind, character and health.
    void show(const protocol::Player& piece);

    Pillar pillar() const { return {object().position(), height_}; }
    /// Up to the top of the card that may stand on it.
    float height_with_card() const;

    /// Lets the card's character step onto the figure and look towards a point.
    void show_card(const Controller& motion, std::optional<Vec3> towards = {});
    void hide_card() const { card_.hide(); }
    /// Mirrors the character, which is drawn looking left, when its point lies to the right in the picture.
    void check_SpriteFlip(const CameraPose& camera) const;
    /// Raises all but its shadow.
    void lift(float height) const { Lifted.set_local_position({0, height, 0}); }
    /// "shake", "cheer" or "droop".
    void react(std::string_view motion) const { Body.trigger(motion); }
    /// Moves its opacity a frame's worth towards glass or back.
    void fade(bool out);
    float opacity() const { return opacity_; }

    Object Shadow, Lifted, Body, Figure, Life, Portrait, txt_life, Facing, Character;

private:
    void on_create() override { card_ = object()["3DPopup_Player"]; }

    Object card_;
    std::optional<Vec3> towards_;
    int card_id_ = 0;
    float height_ = 0, opacity_ = 1;
};

/// The 3D board: its figures follow the model's values, and those that block the view turn to glass.
class StageBoard : public Component {
public:
    StageFigure& figure(PieceId id) const { return *figures_[id]; }
    Vec3 grave_of(PieceId id) const;
    /// Brings the figures' kinds and values up to date.
    void refresh();

    /// The pieces that have to stay in sight.
    void focus_on(std::vector<PieceId> ids) { focus_ = std::move(ids); }
    const std::vector<PieceId>& focus() const { return focus_; }
    /// All other figures.
    std::vector<Pillar> bystanders() const;

    /// Makes a template that ends by itself.
    Object spawn(const std::string& effect, Vec3 position) const;

    Object ChessBoard3D, ChessBoard3DGravePlayer, ChessBoard3DGraveEnemy;
    /// Effects and popups.
    Object StageEffects;

private:
    void on_create() override;
    void on_late_frame() override;

    bool in_focus(PieceId id) const { return std::ranges::find(focus_, id) != focus_.end(); }

    rules::PerPiece<Ref<StageFigure>> figures_;
    std::vector<PieceId> focus_;
    int shown_revision_ = 0;
};

} // namespace client
