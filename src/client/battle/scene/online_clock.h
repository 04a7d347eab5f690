#pragma once

#include "client/battle/model/field_players.h"
#include "protocol/online.h"

namespace client {

/// The two chess clocks and the turn indicator. On both devices `Side::Player` is the host.
class Battle_OnlineTimeHandler : public Component {
public:
    void show_clocks() const;

    /// Runs that side's clock and stops the other.
    void start(Side side);
    void stop();
    /// Neither clock is charged any more; a move message still sets the mover's.
    void halt() {
        TimeCounter();
        halted_ = true;
    }
    bool is_running(Side side) const { return running_ == side; }

    /// Rounded up; 0 is still time to move.
    int seconds_left(Side side) const;
    /// As `seconds_left`, but below 0 too: -1 in the second after the last.
    int count(Side side) const;
    /// A clock runs on through its last second at 0, and the time is over a second later.
    bool is_out(Side side) const;
    /// Marks whose turn it is; the mark stays while playback stops both clocks.
    void show_turn(Side side) const;
    /// Takes over what a side's own device has counted, whatever it is.
    void correct(Side side, int seconds);

    Object PlayerSide, EnemySide;

private:
    void on_frame() override { TimeCounter(); }

    /// Charges the running clock with the real time since the last charge, however long a frame took.
    void TimeCounter();
    void draw_clock(Side side) const;
    void mark_turn() const;
    const Object& commander(Side side) const { return side == Side::Player ? PlayerSide : EnemySide; }
    double& time_of(Side side) { return side == Side::Player ? player_time : enemy_time; }
    double time_of(Side side) const { return side == Side::Player ? player_time : enemy_time; }

    double player_time = protocol::match_clock_seconds, enemy_time = protocol::match_clock_seconds;
    std::optional<Side> running_;
    double charged_at_ = 0;
    bool halted_ = false;
};

} // namespace client
