#pragma once

#include "client/battle/model/field_players.h"
#include "protocol/online.h"

namespace client {

/// The two chess clocks, the watches on the opponent's thinking and the turn indicator. On both devices
/// `Side::Player` is the host.
///
/// The clocks count whole seconds and are charged once a second of game time, the host's first: a tick costs
/// the running clock 1 s however late it comes, and a gap of 2 s or more since the last tick (the game was
/// paused) its real length, rounded. Each tick also takes 1 from the watch on a running clock that is switched
/// on, and after each both clocks are stamped anew, so that a clock that starts again is not charged for its
/// pause.
class Battle_OnlineTimeHandler : public Component {
public:
    void show_clocks() const;

    /// Runs that side's clock and stops the other.
    void start(Side side);
    void stop();
    bool is_running(Side side) const { return !of(side).stopped; }

    /// Whole seconds, below 0 too; 0 is still time to move.
    int count(Side side) const { return of(side).time; }
    /// The time is over when a tick takes the clock below 0.
    bool is_out(Side side) const { return count(side) < 0; }
    /// Marks whose turn it is; the mark stays while playback stops both clocks.
    void show_turn(Side side) const;
    /// Takes over what a side's own device has counted, whatever it is.
    void correct(Side side, int seconds);

    /// Counts that side's thinking from now on; a watch is never switched off.
    void watch(Side side) { of(side).watched = true; }
    /// That side has answered a ping: its watch starts again from the beginning.
    void answered(Side side) { of(side).react = react_ticks; }

    /// A tick has taken a clock below 0: the side named has run out, and the clocks are charged no more.
    std::function<void(Side)> on_out = [](Side) {};
    /// A watch stands at 0: that side is to be pinged.
    std::function<void(Side)> on_ping = [](Side) {};

    Object PlayerSide, EnemySide;

    static constexpr int react_ticks = 25;

private:
    struct Clock {
        int time = protocol::match_clock_seconds;
        int react = react_ticks;
        bool stopped = true, watched = false;
        /// When it was last charged or stamped, in real seconds.
        double stamped = 0;
    };

    void on_start() override;
    /// One tick a second of game time, until a clock runs out.
    Routine TimeCounter();
    /// False when a clock has run out.
    bool tick();
    void charge(Side side, double now);
    void draw_clock(Side side) const;
    void mark_turn() const;
    const Object& commander(Side side) const { return side == Side::Player ? PlayerSide : EnemySide; }
    Clock& of(Side side) { return side == Side::Player ? player_ : enemy_; }
    const Clock& of(Side side) const { return side == Side::Player ? player_ : enemy_; }

    Clock player_, enemy_;
};

/// What a tick charges for a gap in real seconds: 1 below 2 s, otherwise the gap rounded to whole seconds, a
/// half to the even neighbour. The gap is taken to a ten-millionth of a second, as a device clock tells it.
int charge_for(double elapsed);

} // namespace client
