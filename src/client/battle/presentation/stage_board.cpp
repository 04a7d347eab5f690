/*
 * Keeps the 3D board's figures in step with the battle's model and clears the view of the pieces
 * in focus. The board looks up its figures once, on creation. Then, in each late frame with the
 * camera on, it updates them, fades those that hide a focused piece and turns the focused ones'
 * characters. With the camera off that work rests, so the figures may lag behind until `refresh`
 * runs.
 */
#include "client/battle/presentation/stage_board.h"

#include "client/battle/presentation/camera_rig.h"
#include "engine/scene/library.h"
#include "engine/space/mesh_renderer.h"

namespace client {

namespace {

constexpr float square_width = 500, card_height = 600;
constexpr float glass_opacity = 0.16f, fade_seconds = 0.25f;

} // namespace

Vec3 stage_position(Square square) {
    // Squares count from 1: column 3, row 1 lies at (1000, 0, 0).
    return Vec3(square.x - 1, 0, square.y - 1) * square_width;
}

void StageFigure::show(const protocol::Player& piece) {
    Library& library = world().assets.library();
    MeshRenderer& figure = Figure.get<MeshRenderer>();
    // A kind that has no figure of its own, as a promotion to a kind that the board does not know, keeps
    // the one that the piece stood as, a pawn's at first.
    if (library.find("model", "figure_" + piece.CARD_TYPE)) {
        figure.model = library.model("figure_" + piece.CARD_TYPE);
    } else if (!figure.model.mesh) {
        figure.model = library.model("figure_Pawns");
    }
    // Twice the height of the mesh's centre is its full height, provided that the mesh stands on y
    // = 0.
    height_ = 2 * figure.model.mesh->centre.y;
    card_.set_local_position({0, height_, 0});
    if (std::exchange(card_id_, piece.card_id) != piece.card_id) {
        Portrait.set_picture(bundles().Load_Players_Front(card_id_));
    }
    Life.set_active(piece.CARD_HEALTH > 0);
    txt_life.set_text(piece.CARD_HEALTH);
    txt_life.set_color(life_color(piece));
}

float StageFigure::height_with_card() const {
    return height_ + card_height;
}

void StageFigure::show_card(const Controller& motion, std::optional<Vec3> towards) {
    towards_ = towards;
    card_.show();
    Character.get<Animator>().play(motion);
}

void StageFigure::check_SpriteFlip(const CameraPose& camera) const {
    // Without a point to look at, -1 stands for "to the left", which is the way the character is
    // drawn.
    const float rightwards = towards_ ? camera.project(*towards_).x - camera.project(pillar().foot).x : -1;
    // On arriving it keeps looking the way it came.
    if (std::abs(rightwards) > 0.01f) {
        Facing.set_scale({rightwards > 0 ? -1 : 1, 1, 1});
    }
}

void StageFigure::fade(bool out) {
    // Full opacity would take `fade_seconds` to cross; down to glass it is 0.84 / 4 = 0.21
    // seconds.
    opacity_ = std::clamp(opacity_ + (out ? -1 : 1) * world().time.delta / fade_seconds, glass_opacity, 1.f);
    Body.set_alpha(opacity_);
    // Stretches the range from glass to solid over 0 to 1, so the life number vanishes entirely on
    // a glass figure: 0.16 gives 0, 0.58 gives 0.5.
    Life.set_alpha((opacity_ - glass_opacity) / (1 - glass_opacity));
}

void StageBoard::on_create() {
    for (const PieceId id : all_pieces()) {
        figures_[id] = ChessBoard3D[fmt::format("Player_{}", id)].get<StageFigure>();
    }
}

Vec3 StageBoard::grave_of(PieceId id) const {
    const Object graveyard =
        rules::side_of(id) == Side::Player ? ChessBoard3DGravePlayer : ChessBoard3DGraveEnemy;
    return graveyard[std::to_string(id)].position();
}

void StageBoard::refresh() {
    const Battle_FieldPlayers& board = sibling<Battle_FieldPlayers>();
    // Notes the new revision while comparing, so an unchanged model costs no work.
    if (std::exchange(shown_revision_, board.revision()) != board.revision()) {
        for (const PieceId id : all_pieces()) {
            figure(id).show(board.piece(id));
        }
    }
}

std::vector<Pillar> StageBoard::bystanders() const {
    std::vector<Pillar> pillars;
    for (const PieceId id : all_pieces()) {
        if (!in_focus(id)) {
            pillars.push_back(figure(id).pillar());
        }
    }
    return pillars;
}

Object StageBoard::spawn(const std::string& effect, Vec3 position) const {
    const Object made = world().assets.prefab(effect).instantiate(StageEffects, position);
    made.set_name(effect);
    return made;
}

void StageBoard::on_late_frame() {
    const Tavrinel_CameraHandler& camera = sibling<Tavrinel_CameraHandler>();
    if (!camera.is_on()) {
        return;
    }
    // Comes before the pillars are read, since a new kind can change a figure's height and with it
    // what it hides.
    refresh();
    const Vec3 eye = camera.pose().position();
    for (const PieceId id : all_pieces()) {
        const Pillar own = figure(id).pillar();
        const auto is_hidden = [&](PieceId subject) { return hides(own, figure(subject).pillar(), eye); };
        figure(id).fade(!in_focus(id) && std::ranges::any_of(focus_, is_hidden));
    }
    for (const PieceId id : focus_) {
        figure(id).check_SpriteFlip(camera.pose());
    }
}

ENGINE_COMPONENT(StageFigure, Shadow, Lifted, Body, Figure, Life, Portrait, txt_life, Facing, Character);
ENGINE_COMPONENT(StageBoard, ChessBoard3D, ChessBoard3DGravePlayer, ChessBoard3DGraveEnemy, StageEffects);

} // namespace client
