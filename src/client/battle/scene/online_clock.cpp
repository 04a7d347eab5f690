#include "client/battle/scene/online_clock.h"

namespace client {

namespace {

constexpr int last_minute = 60;

} // namespace

void Battle_OnlineTimeHandler::show_clocks() const {
    for (const Side side : {Side::Player, Side::Enemy}) {
        commander(side)["Clock"].show();
        draw_clock(side);
    }
}

void Battle_OnlineTimeHandler::start(Side side) {
    TimeCounter();
    running_ = side;
    mark_turn();
}

void Battle_OnlineTimeHandler::stop() {
    TimeCounter();
    running_.reset();
    mark_turn();
}

int Battle_OnlineTimeHandler::seconds_left(Side side) const {
    return std::max(count(side), 0);
}

int Battle_OnlineTimeHandler::count(Side side) const {
    return static_cast<int>(std::ceil(time_of(side)));
}

bool Battle_OnlineTimeHandler::is_out(Side side) const {
    return count(side) < 0;
}

void Battle_OnlineTimeHandler::show_turn(Side side) const {
    for (const Side each : {Side::Player, Side::Enemy}) {
        commander(each)["TurnGlow"].set_active(each == side);
    }
}

void Battle_OnlineTimeHandler::correct(Side side, int seconds) {
    time_of(side) = seconds;
    draw_clock(side);
}

void Battle_OnlineTimeHandler::TimeCounter() {
    const double now = world().time.steady, elapsed = now - std::exchange(charged_at_, now);
    if (running_ && !halted_) {
        time_of(*running_) -= elapsed;
        draw_clock(*running_);
    }
}

void Battle_OnlineTimeHandler::draw_clock(Side side) const {
    const Object clock = commander(side)["Clock"];
    const int seconds = seconds_left(side);
    clock["Time"].set_text(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    clock["Bar"].get<Slider>().set_value(static_cast<float>(seconds) / protocol::match_clock_seconds);
    clock["Hurry"].set_active(seconds < last_minute);
}

void Battle_OnlineTimeHandler::mark_turn() const {
    for (const Side side : {Side::Player, Side::Enemy}) {
        commander(side)["Running"].set_active(is_running(side));
    }
}

ENGINE_COMPONENT(Battle_OnlineTimeHandler, PlayerSide, EnemySide);

} // namespace client
