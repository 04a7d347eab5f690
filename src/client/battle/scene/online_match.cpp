#include "client/battle/scene/game_start.h"
#include "client/battle/scene/move_handler.h"
#include "client/battle/scene/online_chat.h"
#include "client/battle/scene/online_clock.h"
#include "client/battle/scene/online_start.h"
#include "client/screens/online/left_match.h"

namespace client {

namespace {

constexpr int handshake_attempts = 25;

/// Seconds of the opponent's thinking, counted across its turns, before a ping; and how long its answer may
/// take.
constexpr double react_time = 25, connectPhaseTimeoutWait = 6;
/// How long a handshake that has failed waits before it calls the match off.
constexpr float before_calling_off = 3;

/// Joins the battle to the other device: the start, the handshake, the opponent's turns and the time-outs.
class OnlineMatch : public MatchLink {
public:
    Task<Reply> start() override {
        clock().show_clocks();
        Reply reply = co_await OnlineStart::load(is_host(), battle().rhythm());
        if (reply.accepted()) {
            // The host moves first.
            clock().show_turn(Side::Player);
        } else if (!is_host()) {
            // After the guest's last refusal.
            run(start_.call_off());
        }
        co_return reply;
    }

    Task<std::optional<Reply>> deletion() override { return start_.deletion(); }

    Task<bool> ConnectDevices() override {
        chat().on_signal = [this](Signal signal, std::optional<int> seconds) { receive(signal, seconds); };
        // The opponent may have won by time while this device was cut off.
        chat().on_connected = [this] { has_news_ |= onConnectOpponent; };
        chat().startChatConnection(own_side());
        // The last attempt calls the match off, once, and still rings. A match that the server keeps goes on
        // shaking hands, and the opponent may still come.
        for (int attempt = 1; !onConnectOpponent && !called_off_; ++attempt) {
            if (attempt == handshake_attempts) {
                co_await wait_seconds(before_calling_off);
                if (!onConnectOpponent) {
                    run(start_.call_off());
                    run(await_calling_off());
                }
            }
            if (is_host() && chat().connected()) {
                chat().sendChessMessage(Signal::Ready);
            }
            const double next_attempt = world().time.steady + 1;
            co_await wait_until(
                [&] { return onConnectOpponent || called_off_ || world().time.steady >= next_attempt; });
        }
        if (!onConnectOpponent) {
            chat().on_signal = [](Signal, std::optional<int>) {};
            co_return false;
        }
        note_match_begun();
        run(follow_opponent());
        run(TimeOutHandler());
        co_return true;
    }

    void turn_begins(Side side, Side marked) override {
        clock().start(side);
        clock().show_turn(marked);
        // From the first turn reply that gives this device the move, it watches the opponent's thinking.
        if (std::exchange(begun_, true)) {
            watching_ |= side == own_side();
        }
    }

    void playback_begins() override { clock().stop(); }
    void own_turn_accepted(bool tell_opponent) override {
        if (tell_opponent) {
            stop_clock_and_send(Signal::Moved);
        } else {
            clock().stop();
        }
    }
    void own_turn_refused() override { has_news_ = true; }
    void quit_accepted() override { stop_clock_and_send(Signal::Quit); }

    void match_is_over() override {
        forget_begun_match();
        clock().stop();
        chat().on_signal = [](Signal, std::optional<int>) {};
    }

private:
    static Tavrinel_GameStart& battle() { return scripts().get<Tavrinel_GameStart>(); }
    static Side own_side() { return battle().own_side(); }
    static Side opponent() { return rules::other(own_side()); }
    static bool is_host() { return own_side() == Side::Player; }
    Online_Chat& chat() const { return sibling<Online_Chat>(); }
    Battle_OnlineTimeHandler& clock() const { return sibling<Battle_OnlineTimeHandler>(); }

    static Task<Reply> ask_status() {
        return ask_server_quietly(link_to_match(ApiLinks::GetOnlineBattleStatus));
    }

    static void hide_piece_info() {
        const Tavrinel_MoveHandler& input = scripts().get<Tavrinel_MoveHandler>();
        input._PlayerInfo->object().hide();
        input._EnemyInfo->object().hide();
    }

    void answered() {
        react_left_ = react_time;
        pinged_at_.reset();
    }

    void stop_clock_and_send(Signal signal) {
        clock().stop();
        chat().sendChessMessage(signal, clock().seconds_left(own_side()));
    }

    void receive(Signal signal, std::optional<int> seconds) {
        // Before the handshake the guest's first word is its answer, with a clock or without.
        if (is_host() && !onConnectOpponent && signal == Signal::Moved) {
            signal = Signal::Ready;
            seconds.reset();
        }
        // Once the devices have shaken hands, the guest's "HP" is a move, with a clock or without.
        if (is_host() && onConnectOpponent && signal == Signal::Ready) {
            signal = Signal::Moved;
        }
        if (signal == Signal::Pong) {
            answered();
        }
        if (signal == Signal::Ready && !std::exchange(onConnectOpponent, true) && !is_host()) {
            chat().sendChessMessage(Signal::Ready);
        } else if (signal == Signal::Ping) {
            chat().sendChessMessage(Signal::Pong);
        } else if (signal == Signal::Moved || signal == Signal::LostOnTime || signal == Signal::Quit) {
            has_news_ = true;
            rung_ |= signal != Signal::LostOnTime;
        }
        if (signal == Signal::Moved && seconds) {
            clock().correct(opponent(), *seconds);
        }
        if (signal == Signal::Moved && clock().is_running(opponent())) {
            clock().stop();
        }
    }

    /// A match that the server has let go ends the handshake; a refusal is told, and the handshake goes on.
    Routine await_calling_off() {
        const std::optional<Reply> deletion = co_await start_.deletion();
        if (!deletion->accepted()) {
            show_message(deletion->refusal());
        } else if (onConnectOpponent) {
            // The opponent came while the server was letting the match go.
            scenes().Jump_To_Online_Screen();
        } else {
            called_off_ = true;
        }
    }

    /// Fetches the match whenever there is reason to think that it has changed.
    Routine follow_opponent() {
        for (;;) {
            co_await wait_until([&] { return has_news_; });
            if (battle().is_over()) {
                co_return;
            }
            has_news_ = false;
            const bool rung = std::exchange(rung_, false);
            hide_piece_info();
            const Reply reply = co_await ask_status();
            co_await battle().m_get_OnlineTurn(reply, rung);
        }
    }

    /// Watches the running clock, and whether an opponent who is to move is still there. Each asks for the end
    /// once: a clock that has run out stops counting, and pings no more; a silent opponent is not waited for
    /// again.
    Routine TimeOutHandler() {
        double watched_at = world().time.steady;
        bool clock_has_asked = false, silence_has_asked = false;
        while (!battle().is_over()) {
            const double now = world().time.steady;
            const bool opponent_thinks = clock().is_running(opponent());
            if (watching_ && opponent_thinks && !clock_has_asked) {
                react_left_ -= now - std::exchange(watched_at, now);
            }
            watched_at = now;
            // One ping, until an answer sets the count back.
            if (watching_ && react_left_ <= 0 && !pinged_at_ && !clock_has_asked) {
                pinged_at_ = now;
                chat().sendChessMessage(Signal::Ping);
            }
            std::optional<Side> failed;
            if (!silence_has_asked && pinged_at_ && now - *pinged_at_ >= connectPhaseTimeoutWait) {
                silence_has_asked = true;
                failed = opponent();
            } else if (!clock_has_asked && (failed = out_of_time())) {
                clock_has_asked = true;
                clock().halt();
            }
            if (failed) {
                co_await m_endGameTimeOff(*failed);
            }
            co_await next_frame();
        }
    }

    /// The host's clock first. A guest's clock that runs out while the host's stands at its last second names
    /// the host, whose own device then asks at once.
    std::optional<Side> out_of_time() const {
        if (clock().is_out(Side::Player)) {
            return Side::Player;
        }
        if (clock().is_out(Side::Enemy)) {
            return clock().count(Side::Player) == 0 ? Side::Player : Side::Enemy;
        }
        return std::nullopt;
    }

    /// The side named asks at once, and the other a little later in case it does not. Which side has failed is
    /// the server's to settle, also when a move has come meanwhile.
    Routine m_endGameTimeOff(Side failed) {
        hide_piece_info();
        if (failed != own_side()) {
            co_await wait_seconds(2);
        }
        if (!battle().is_over()) {
            co_await EndGame();
        }
    }

    /// The loser tells the other device, with its own clock as it stands, below 0 too.
    Routine EndGame() {
        const Reply reply = co_await ask_server_quietly(link_to_match(ApiLinks::EndMatchBecauseOfTime));
        if (!reply.accepted()) {
            // The opponent is still in the match, and may have made a move without telling.
            show_message(reply.refusal());
            has_news_ = true;
            answered();
            co_await wait_seconds(2);
            co_return;
        }
        const bool won = std::to_string(reply->online.online_winner) == user().id();
        if (!won) {
            clock().stop();
            chat().sendChessMessage(Signal::LostOnTime, clock().count(own_side()));
        }
        battle().startEndScene(reply, won);
    }

    bool onConnectOpponent = false, called_off_ = false;
    OnlineStart start_;
    bool has_news_ = false;
    /// The news is the opponent's move or quit, which the status answers as a turn does.
    bool rung_ = false;
    bool begun_ = false, watching_ = false;
    /// The opponent's thinking time left before a ping, and when the ping went.
    double react_left_ = react_time;
    std::optional<double> pinged_at_;
};

ENGINE_COMPONENT(OnlineMatch);

} // namespace

} // namespace client
