/*
 * Puts a turn together in steps that build on one another: a piece, one of its possible squares,
 * then perhaps a skill and its target. Choosing the square works out, for each skill with a
 * button, whether it can be used and what it reaches, and the later choices and the request read
 * that list. Choosing a piece throws away whatever was chosen before, so it is also the way to
 * change the square. The board itself is only read.
 */
#include "client/battle/model/selection.h"

#include "rules/names.h"
#include "rules/skill_facts.h"
#include "support/log.h"

namespace client {

std::optional<bool> aims_at_friends(const std::string& name) {
    if (const auto type = rules::skill_named(name)) {
        return rules::is_castling_skill(*type) ? std::nullopt : std::optional(rules::is_supportive(*type));
    }
    return std::ranges::count(rules::unplayed_offensive_skills, name) > 0 ? std::optional(false)
                                                                          : std::nullopt;
}

void Selection::choose_piece(PieceId id) {
    turn_ = {.piece = id};
    skills_.clear();
    // The aim holds an index into the skills, so it must not outlive the list cleared above.
    aim_.reset();
}

bool Selection::choose_square(Square square) {
    if (!has_piece() || has_square()) {
        return false;
    }
    const protocol::Player& piece = board_->piece(turn_.piece);
    if (std::ranges::none_of(piece.CARD_Possible_Moves, [&](auto move) {
            return Square{move.y, move.x} == square;
        })) {
        return false;
    }
    turn_.to = square;
    const rules::Grid& grid = board_->ChessFieldData();
    // Only the first three skills have a button.
    for (const protocol::CARDSkills& skill : piece.CARD_Skills | std::views::take(3)) {
        support::log::debug("Calulation der Skillmovefelder von {} {}", skill.SKILL_TYP,
                            skill.SKILL_DIRECTION);
        SkillOption& option = skills_.emplace_back(skill);
        // Energy equal to the cost is enough: 3 pays for a skill of 3.
        option.useable = piece.CARD_ENERGY >= skill.SKILL_ENERGY && grid.at(square) == rules::no_piece;
        const auto supportive = aims_at_friends(skill.SKILL_TYP);
        const auto direction = rules::kind_named(skill.SKILL_DIRECTION);
        // A skill without an aim or a known direction keeps its entry with an empty reach, so that
        // the slots still match the card's order, and `choose_skill` refuses it.
        if (supportive && direction) {
            option.reach =
                rules::F_CalculatePossibleSkillMoves(grid, square, *direction, *supportive, turn_.piece);
        }
        support::log::debug("Mögliche felder{}", option.reach.possibleSkillMovesCalc_After_Edit.size());
        if (!option.useable) {
            support::log::debug("nicht nutzbar");
        }
    }
    return true;
}

bool Selection::choose_skill(size_t slot) {
    if (slot >= skills_.size() || !skills_[slot].useable || !skills_[slot].has_targets()) {
        return false;
    }
    // The checks above make both indexes valid: the slot lies in the list, and the reach has a
    // first square.
    aim_ = {slot, skills_[slot].reach.possibleSkillMovesCalc_After_Edit[0].square};
    return true;
}

bool Selection::choose_target(Square square) {
    const SkillOption* option = chosen_skill();
    if (!option || std::ranges::count(option->reach.possibleSkillMovesCalc_After_Edit, square,
                                      &rules::ReachedSquare::square) == 0) {
        return false;
    }
    // A chosen skill exists only while `aim_` is set, so it can be dereferenced here.
    aim_->target = square;
    return true;
}

TurnRequest Selection::request() const {
    const SkillOption* skill = chosen_skill();
    return {turn_.piece, turn_.to, skill ? skill->name() : "", target()};
}

bool Selection::promotes(bool by_slot) const {
    const PieceId id = turn_.piece;
    const Side side = rules::side_of(id);
    // Of the own side only the pawns' slots 9 to 16 count; an online guest's pawns are any of 101 to 116.
    const bool candidate = (by_slot || board_->piece(id).CARD_TYPE == "Pawns") &&
                           turn_.to.y == rules::home_row(rules::other(side)) && (side == Side::Enemy || id >= 9);
    if (!candidate) {
        return false;
    }
    const PieceId defender = board_->ChessFieldData().at(turn_.to);
    if (defender == rules::no_piece) {
        return true;
    }
    // The pawn takes the square when its attack, less each Shield of the target, reaches the target's health;
    // no aura counts, nor a Bodyguard.
    const protocol::Player& target = board_->piece(defender);
    // With an attack of 7 and Shields of 2 and 1, 4 is left: enough for a target with 4 health,
    // too little for one with 5.
    int attack = board_->piece(id).CARD_ATTACK;
    for (const protocol::CARDEFFECTS& effect : target.CARD_EFFECTS) {
        attack -= effect.effect_typ == "Shield" ? effect.value : 0;
    }
    return attack >= target.CARD_HEALTH;
}

} // namespace client
