#pragma once

#include "rules/entry.h"
#include "rules/turn.h"
#include "server/battle/army.h"

namespace rules {
BOOST_DESCRIBE_STRUCT(Square, (), (y, x))
BOOST_DESCRIBE_STRUCT(Cast, (), (skill, target))
BOOST_DESCRIBE_STRUCT(Turn, (), (piece, to, cast, promotion))
} // namespace rules

namespace server {

class Call;

/// What is stored of a battle. Its board and its history follow from playing the turns again.
struct BattleRecord {
    Army player;
    Army enemy;
    std::string background;
    /// The badges to show; the armies already include these bonuses.
    std::vector<protocol::EventBonus> bonuses;
    std::vector<rules::Turn> turns;
};
BOOST_DESCRIBE_STRUCT(BattleRecord, (), (player, enemy, background, bonuses, turns))

/// A battle in play, against the computer or another player.
class Battle {
public:
    /// Nothing when a turn of the record is not allowed, as may happen after the rules have changed.
    static std::optional<Battle> replay(BattleRecord record);

    /// Plays a turn of the side to move, or refuses it with the reason.
    void play(const rules::Turn& turn);

    const BattleRecord& record() const { return record_; }
    const rules::Battle& state() const { return state_; }
    const std::vector<rules::Entry>& history() const { return history_; }
    /// The board after the latest turn of the pieces 1-16.
    const rules::Grid& grid_after_player() const { return grid_after_player_; }

private:
    explicit Battle(BattleRecord opening);

    BattleRecord record_;
    rules::Battle state_;
    std::vector<rules::Entry> history_;
    rules::Grid grid_after_player_;
};

/// The segment that follows the template of both turn endpoints: "null" or the kind of a promotion.
inline constexpr const char* promotion_segment = "PROMOTION";

/// The turn that a request to either turn endpoint asks for. Refuses a malformed one.
rules::Turn requested_turn(const Call& call);

/// Reports the deeds of one side of a finished battle. `kind` is its `reward_typ`.
void report_battle(Call& call, Account& account, const Battle& battle, rules::Side side,
                   const std::string& kind, bool won);

} // namespace server
