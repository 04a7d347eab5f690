/*
 * Counts down the two clocks of a match, draws them, and reports through callbacks when a clock
 * has run out or a watch has reached 0. A routine begun at the start ticks until a clock falls
 * below 0; starting and stopping a side only sets flags that the next tick reads, so the routine
 * goes on while both clocks stand still.
 */
#include "client/battle/scene/online_clock.h"

namespace client {

namespace {

constexpr int last_minute = 60;
constexpr long long clock_ticks_per_second = 10'000'000;

} // namespace

int charge_for(double elapsed) {
    const long long ticks = std::llround(elapsed * clock_ticks_per_second);
    if (ticks < 2 * clock_ticks_per_second) {
        return 1;
    }
    // Whole ticks let the half be compared exactly: 2.5 s leaves a rest equal to half and an even
    // 2, so it charges 2, while 3.5 s charges 4.
    const long long whole = ticks / clock_ticks_per_second, rest = ticks % clock_ticks_per_second,
                    half = clock_ticks_per_second / 2;
    const bool up = rest > half || (rest == half && whole % 2 == 1);
    return static_cast<int>(whole + (up ? 1 : 0));
}

void Battle_OnlineTimeHandler::on_start() {
    // Left at 0, the stamps would make the first tick charge a running clock for the whole steady
    // time so far.
    player_.stamped = enemy_.stamped = world().time.steady;
    run(TimeCounter());
}

void Battle_OnlineTimeHandler::show_clocks() const {
    for (const Side side : {Side::Player, Side::Enemy}) {
        commander(side)["Clock"].show();
        draw_clock(side);
    }
}

void Battle_OnlineTimeHandler::start(Side side) {
    of(side).stopped = false;
    of(rules::other(side)).stopped = true;
    mark_turn();
}

void Battle_OnlineTimeHandler::stop() {
    player_.stopped = enemy_.stopped = true;
    mark_turn();
}

void Battle_OnlineTimeHandler::show_turn(Side side) const {
    for (const Side each : {Side::Player, Side::Enemy}) {
        commander(each)["TurnGlow"].set_active(each == side);
    }
}

void Battle_OnlineTimeHandler::correct(Side side, int seconds) {
    // A value below 0 is drawn as 00:00 and reported by the next tick, even if that clock is
    // stopped.
    of(side).time = seconds;
    draw_clock(side);
}

Routine Battle_OnlineTimeHandler::TimeCounter() {
    do {
        co_await wait_seconds(1);
    } while (tick());
}

bool Battle_OnlineTimeHandler::tick() {
    const double now = world().time.steady;
    for (const Side side : {Side::Player, Side::Enemy}) {
        if (is_running(side)) {
            charge(side, now);
        }
    }
    // The host's clock first; a guest's clock that runs out while the host's stands at 0 names the host.
    std::optional<Side> out;
    if (is_out(Side::Player)) {
        out = Side::Player;
    } else if (is_out(Side::Enemy)) {
        out = count(Side::Player) > 0 ? Side::Enemy : Side::Player;
    }
    if (out) {
        commander(*out)["Clock"]["Time"].set_text("00:00");
        on_out(*out);
        return false;
    }
    // While its clock runs, a watch passes 0 in one tick and asks once. If the clock stops just
    // then, each tick asks again until the side answers or its clock resumes.
    if (player_.react == 0 || enemy_.react == 0) {
        on_ping(player_.react == 0 ? Side::Player : Side::Enemy);
    }
    player_.stamped = enemy_.stamped = now;
    return true;
}

void Battle_OnlineTimeHandler::charge(Side side, double now) {
    Clock& clock = of(side);
    // After a gap of 7.6 s the clock loses 8, but the watch below only 1.
    clock.time -= charge_for(now - std::exchange(clock.stamped, now));
    if (clock.watched) {
        --clock.react;
    }
    draw_clock(side);
}

void Battle_OnlineTimeHandler::draw_clock(Side side) const {
    const Object clock = commander(side)["Clock"];
    // Only the drawing is held at 0; the count itself stays negative, which is how is_out knows.
    const int seconds = std::max(count(side), 0);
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
