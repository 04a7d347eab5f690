#include "server/battle/battle.h"

#include "rules/names.h"
#include "rules/resolve.h"
#include "server/core/call.h"
#include "support/text.h"

#include <utility>

namespace server {
namespace {

constexpr int unknown_skill = 3043;

int refusal_for(rules::TurnError error) {
    using enum rules::TurnError;
    static const std::map<rules::TurnError, int> texts{
        {BattleOver, 3040},       {NotYourPiece, 3041},
        {IllegalMove, 3042},      {UnknownSkill, unknown_skill},
        {SkillAfterAttack, 3044}, {NotEnoughEnergy, 3045},
        {TargetOutOfReach, 3046}};
    return texts.at(error);
}

std::string lower_name(auto kind_or_skill) {
    return support::to_lower(std::string(rules::name_of(kind_or_skill)));
}

} // namespace

Battle::Battle(BattleRecord opening)
    : record_(std::move(opening)),
      state_(rules::start_battle(cards_of(record_.player, rules::Side::Player),
                                 cards_of(record_.enemy, rules::Side::Enemy))),
      grid_after_player_(state_.grid) {}

std::optional<Battle> Battle::replay(BattleRecord record) {
    const std::vector<rules::Turn> turns = std::exchange(record.turns, {});
    Battle battle(std::move(record));
    try {
        for (const rules::Turn& turn : turns) {
            battle.play(turn);
        }
    } catch (const Refusal&) {
        return std::nullopt;
    }
    return battle;
}

void Battle::play(const rules::Turn& turn) {
    if (const std::optional<rules::TurnError> error = rules::check_turn(state_, turn)) {
        refuse(refusal_for(*error));
    }
    history_.push_back(rules::play_turn(state_, turn));
    record_.turns.push_back(turn);
    if (rules::side_of(turn.piece) == rules::Side::Player) {
        grid_after_player_ = state_.grid;
    }
}

rules::Turn requested_turn(const Call& call) {
    rules::Turn turn{call.number("FigureID"), {call.number("FigureNewPOS_Y"), call.number("FigureNewPOS_X")}};
    const rules::Square target{call.number("ATTACK_PosY"), call.number("ATTACK_PosX")};
    if (const std::string& name = call.text("ATTACK"); name != "0") {
        const std::optional<rules::SkillType> skill = rules::parse_skill(name);
        require(skill, unknown_skill);
        turn.cast = {*skill, target};
    }
    if (call.input.arguments.contains(promotion_segment)) {
        turn.promotion = rules::parse_kind(call.text(promotion_segment)).value_or(rules::Kind::Queen);
    }
    return turn;
}

void report_battle(Call& call, Account& account, const Battle& battle, rules::Side side,
                   const std::string& kind, bool won) {
    call.happened(account, {"battle", kind});
    call.happened(account, {won ? "win" : "lose", kind});
    for (const rules::PieceId fallen : battle.state().graveyard) {
        if (rules::side_of(fallen) != side) {
            call.happened(account, {"capture", lower_name(battle.state().pieces[fallen].kind)});
        }
    }
    for (const rules::Entry& entry : battle.history()) {
        if (rules::side_of(entry.id) != side) {
            continue;
        }
        if (entry.skill) {
            call.happened(account, {"skill", lower_name(entry.skill->type)});
        }
        if (entry.rochade) {
            call.happened(account, {"castle"});
        }
    }
}

} // namespace server
