#include "client/battle/scene/game_start.h"
#include "client/battle/scene/move_handler.h"
#include "client/battle/scene/online_chat.h"
#include "client/battle/scene/online_clock.h"
#include "client/battle/scene/online_start.h"
#include "client/screens/online/left_match.h"

namespace client {

namespace {

constexpr int handshake_attempts = 25;

/// How long the answer to a ping may take.
constexpr double connectPhaseTimeoutWait = 6;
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
        clock().on_out = [this](Side failed) {
            if (!battle().is_over()) {
                run(m_endGameTimeOff(failed));
            }
        };
        clock().on_ping = [this](Side) { ping(); };
        run(follow_opponent());
        run(TimeOutHandler());
        co_return true;
    }

    void turn_begins(Side side, Side marked) override {
        clock().start(side);
        clock().show_turn(marked);
        // From the first turn reply that gives this device the move, it watches the opponent's thinking.
        if (std::exchange(begun_, true) && side == own_side()) {
            clock().watch(opponent());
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
        clock().answered(opponent());
        pinged_at_.reset();
    }

    /// Asks whether the opponent is still there; its answer is awaited from the first ping that it leaves
    /// unanswered.
    void ping() {
        if (battle().is_over()) {
            return;
        }
        if (!pinged_at_) {
            pinged_at_ = world().time.steady;
        }
        chat().sendChessMessage(Signal::Ping);
    }

    void stop_clock_and_send(Signal signal) {
        clock().stop();
        chat().sendChessMessage(signal, clock().count(own_side()));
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

    /// Waits for the answer to a ping, once: a silent opponent is not waited for again. The clock itself asks
    /// when it runs out, and then pings no more.
    Routine TimeOutHandler() {
        co_await wait_until([&] {
            return battle().is_over() ||
                   (pinged_at_ && world().time.steady - *pinged_at_ >= connectPhaseTimeoutWait);
        });
        if (!battle().is_over()) {
            co_await m_endGameTimeOff(opponent());
        }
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
    bool begun_ = false;
    /// When the first ping that waits for its answer went.
    std::optional<double> pinged_at_;
};

ENGINE_COMPONENT(OnlineMatch);

} // namespace

} // namespace client
