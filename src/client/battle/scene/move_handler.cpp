#include "client/battle/scene/move_handler.h"

#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/skill_rows.h"
#include "client/battle/scene/battle_guide.h"
#include "client/battle/scene/game_start.h"
#include "client/widgets/card_tile.h"
#include "rules/names.h"

namespace client {

namespace {

constexpr int text_move = 1201, text_attack = 1202;

/// The picture of the squares that a skill hits: none for a name that no card skill bears as spelled, nor for
/// the skills that only castling fires; the four aimed skills that no card has hit one square.
Picture F_getSkillField(const std::string& skill) {
    const auto type = rules::skill_named(skill);
    if (!aims_at_friends(skill)) {
        return {};
    }
    return bundles().SkillIconsLoad(type ? look_of(*type).field : SkillLook().field);
}

void fill_skill_button(const Object& button, const SkillOption& option, bool chosen) {
    const std::string prefix = button.name();
    const protocol::CARDSkills& skill = option.skill;
    button.get<Button>().enabled = option.useable && option.has_targets();
    button[prefix + "_Skill"].set_picture(skill_icon(skill.SKILL_TYP));
    button[prefix + "_Direction"].set_picture(bundles().SkillIconsLoad(skill.SKILL_DIRECTION + "W"));
    button[prefix + "_Fields"].set_picture(F_getSkillField(skill.SKILL_TYP));
    button["Name"].set_text(get_skillname_from_xml_for_skill(skill.SKILL_TYP));
    button["Energy"].set_text(-skill.SKILL_ENERGY);
    button[prefix + "_BLOCK"].set_active(!button.get<Button>().enabled);
    // The lock tells a skill that has targets but cannot be used now.
    button[prefix + "_BLOCK"]["Image"].set_active(!option.useable && option.has_targets());
    button["Focus"].set_active(chosen);
}

} // namespace

Ref<Battle_PlayerInfo> Tavrinel_MoveHandler::info_panel(PieceId id) const {
    return rules::side_of(id) == Side::Player ? _PlayerInfo : _EnemyInfo;
}

void Tavrinel_MoveHandler::touch_field(Object square) {
    const std::vector<std::string> parts = support::split(square.name(), '_');
    button_field_action({parse<int>(parts.at(1)), parse<int>(parts.at(2))});
}

void Tavrinel_MoveHandler::button_field_action(Square square) {
    const Tavrinel_GameStart& controller = sibling<Tavrinel_GameStart>();
    const PieceId id = board().ChessFieldData().at(square);
    if (marker_cancels && selection_->has_square() && !menu_touched_ && id == selection_->turn().piece) {
        // This way back gives the hidden piece back, whatever the graveyard lists say.
        sibling<FlatBoard>().give_back(enemy_copy_);
        take_back();
    } else if (selection_->has_square()) {
        selection_->choose_target(square);
    } else if (selection_->choose_square(square)) {
        enemy_copy_ = id;
        _EnemyInfo->object().hide();
    } else if (id != rules::no_piece) {
        info_panel(id)->show(board(), id);
        if (controller.awaits_player() && rules::side_of(id) == controller.own_side()) {
            selection_->choose_piece(id);
        }
    } else if (!controller.awaits_player()) {
        F_set_returnAttackPanel();
    }
    show_selection();
}

void Tavrinel_MoveHandler::show_selection() {
    menu_touched_ &= selection_->has_square();
    const FlatBoard& board_marks = sibling<FlatBoard>();
    board_marks.show(*selection_);
    if (marker_cancels && menu_touched_) {
        // Once a button of the menu has been pressed, the marker of the vacated square is gone, and a tap
        // there takes nothing back.
        board_marks.pnl_player_marker.hide();
    }
    pnl_AttackMenue.set_active(selection_->has_square());
    if (selection_->has_square()) {
        F_set_aktive_Touched_AttackMenue();
    }
    const auto guide = object().find_component<BattleGuide>();
    if (guide && guide->explain(*selection_)) {
        // The page has the room of the opposing piece's panel, and of both while a skill is aimed.
        _EnemyInfo->object().hide();
        if (selection_->chosen_skill()) {
            _PlayerInfo->object().hide();
        }
    }
}

void Tavrinel_MoveHandler::F_set_aktive_Touched_AttackMenue() const {
    const std::vector<SkillOption>& skills = selection_->skills();
    for (size_t i = 0; i < 3; ++i) {
        const Object button = pnl_AttackMenue[fmt::format("ATTACK_{}", i + 1)];
        button.set_active(i < skills.size());
        if (button.active()) {
            fill_skill_button(button, skills[i], selection_->chosen_skill() == &skills[i]);
        }
    }
    const Object normal = pnl_AttackMenue["ATTACK_NORMAL"];
    const bool attacks = board().ChessFieldData().at(selection_->turn().to) != rules::no_piece;
    normal["Name"].set_text(tr(attacks ? text_attack : text_move));
    normal["Icon"].set_picture(bundles().SkillIconsLoad(
        attacks ? "Attack" : "sW" + board().piece(selection_->turn().piece).CARD_TYPE));
    normal["Focus"].set_active(!selection_->chosen_skill());
}

void Tavrinel_MoveHandler::F_set_skillAttack(int id) {
    menu_touched_ = true;
    selection_->choose_skill(id - 1);
    show_selection();
}

void Tavrinel_MoveHandler::F_set_normalAttackPanel() {
    menu_touched_ = true;
    selection_->choose_no_skill();
    show_selection();
}

void Tavrinel_MoveHandler::F_set_returnAttackPanel() {
    // The piece that the move hid comes back, unless a graveyard list of the last reply names it: then it
    // stays out of sight until the board is placed again.
    const PieceId hidden = std::exchange(enemy_copy_, rules::no_piece);
    const protocol::Battledata& battle = sibling<Tavrinel_GameStart>().last_battle();
    if (hidden != rules::no_piece &&
        (lists(battle.enemy_graveyard, hidden) || lists(battle.player_graveyard, hidden))) {
        sibling<FlatBoard>().withhold(hidden);
    }
    take_back();
}

void Tavrinel_MoveHandler::take_back() {
    enemy_copy_ = rules::no_piece;
    const bool shown_on_board = selection_->has_piece();
    selection_->clear();
    _PlayerInfo->object().hide();
    _EnemyInfo->object().hide();
    PawnSwitchPanel.hide();
    // Otherwise a playback may be moving the panels.
    if (shown_on_board) {
        show_selection();
    }
}

void Tavrinel_MoveHandler::F_start_MoveAttackPanel() {
    // On the flat board the host's pieces of the pawns' slots are asked for a kind by their slot alone, a
    // pawn promoted before too: the server knows what each has become.
    const bool host_by_slot = sibling<Tavrinel_GameStart>().flat && battle_load().online() &&
                              rules::side_of(selection_->turn().piece) == Side::Player;
    if (selection_->promotes(host_by_slot)) {
        PawnSwitchPanel.show();
    } else {
        play_step("");
    }
}

void Tavrinel_MoveHandler::play_step(std::string FigureSwitchTyp) {
    const TurnRequest turn = selection_->request();
    F_set_returnAttackPanel();
    sibling<Tavrinel_GameStart>().m_battleTurn(turn, FigureSwitchTyp);
}

void Tavrinel_MoveHandler::hide_info_panels() const {
    _EnemyInfo->object().hide();
    _PlayerInfo->object().hide();
}

void Tavrinel_MoveHandler::F_hide_PlayerInfo(Object panel) {
    panel.hide();
    if (selection_->has_piece() && info_panel(selection_->turn().piece)->object() == panel) {
        F_set_returnAttackPanel();
    }
}

ENGINE_COMPONENT(Tavrinel_MoveHandler, _PlayerInfo, _EnemyInfo, pnl_AttackMenue, PawnSwitchPanel,
                 marker_cancels, touch_field, F_set_skillAttack, F_set_normalAttackPanel,
                 F_set_returnAttackPanel, F_start_MoveAttackPanel, play_step, F_hide_PlayerInfo);

} // namespace client
