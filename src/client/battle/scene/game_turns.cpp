// The battle scene's turns: the player's, the opponent's, and autoplay with its speed.

#include "client/battle/scene/game_start.h"

#include "client/battle/scene/game_start_parts.h"

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/skill_looks.h"
#include "client/battle/scene/battle_guide.h"
#include "client/battle/scene/matchup.h"
#include "client/battle/scene/move_handler.h"
#include "client/core/common/tutorial.h"
#include "client/core/net/file_downloader.h"
#include "platform/device.h"
#include "rules/names.h"

namespace client {

namespace {

/// A turn without a piece asks the server to choose one.
std::string turn_link(const TurnRequest& turn) {
    return fill(battle_load().online() ? ApiLinks::BattleTurnOnline : ApiLinks::BattleTurn,
                {{"MatchID", battle_load().online_matchID},
                 {"FigureID", turn.piece},
                 {"FigureNewPOS_Y", turn.to.y},
                 {"FigureNewPOS_X", turn.to.x},
                 {"ATTACK", turn.skill.empty() ? "0" : turn.skill},
                 {"ATTACK_PosY", turn.target.y},
                 {"ATTACK_PosX", turn.target.x}});
}

bool is_running(const Reply& reply) {
    return reply->battledata.battle_info.battle_status == 1;
}

bool names_opponent_to_move(const Reply& reply) {
    return std::to_string(reply->online.online_turn) != user().id();
}

/// A match that ended while the opponent was to move, because it quit: whoever the reply names as winner.
bool opponent_quit(const Reply& reply) {
    return reply->battledata.battle_info.battle_status == 0 && reply->online.online_quit == 1 &&
           names_opponent_to_move(reply);
}

/// A reply that gives the opponent the move rings it, unless it ends the match with another winner: a
/// status of neither 0 nor 1 rings too.
bool rings_opponent(const Reply& reply) {
    return reply->battledata.battle_info.battle_status != 0 || is_won(reply);
}

} // namespace

void Tavrinel_GameStart::begin_turn(const Reply& reply) {
    if (battle_load().online() && !over_) {
        // This device moves only when the reply names it; whoever else it names, the opponent's clock runs.
        const std::string named = std::to_string(reply->online.online_turn);
        to_move_ = named == user().id() ? own_side() : rules::other(own_side());
        online->turn_begins(to_move_, named == battle_load().host ? Side::Player : Side::Enemy);
    }
    touchBlockScreen.set_active(over_ || quitting_);
    own_move_playing_ = false;
    Common_Tutorial& tutorial = sibling<Common_Tutorial>();
    tutorial.next_battle_step = !over_;
    tutorial.last_move.clear();
    // The round just played: the player's move and the answer.
    const auto& history = reply->battledata.move_history;
    for (const protocol::move_history& step :
         history | std::views::drop(std::max<ptrdiff_t>(std::ssize(history) - 2, 0))) {
        for (const protocol::Position& square : {step.FROM, step.TO}) {
            tutorial.last_move.push_back(square_name({square.y, square.x}));
        }
    }
}

void Tavrinel_GameStart::m_battleTurn(const TurnRequest& turn, const std::string& FigureSwitchType) {
    if (awaits_player()) {
        own_move_playing_ = true;
        turn_ =
            run(battleTurn(turn_link(turn) + "/" + (FigureSwitchType.empty() ? "null" : FigureSwitchType)));
    }
}

Routine Tavrinel_GameStart::battleTurn(std::string link) {
    do {
        touchBlockScreen.show();
        const Reply reply = co_await ask_server_quietly(link);
        if (!reply.accepted() && flat && !reply->battledata.move_history.empty()) {
            // The flat scene plays out the battle that a refused reply still carries, once its reason is read.
            const Object box = show_message(reply.refusal());
            co_await wait_until([&] { return !box.active(); });
        } else if (!reply.accepted()) {
            accept(reply, holding::none);
            own_move_playing_ = false;
            set_autoplay(false);
            touchBlockScreen.hide();
            if (battle_load().online()) {
                online->own_turn_refused();
            }
            co_return;
        }
        if (battle_load().online() && names_opponent_to_move(reply)) {
            if (opponent_quit(reply)) {
                startEndScene(reply, true);
                co_return;
            }
            online->own_turn_accepted(rings_opponent(reply));
        }
        co_await play_round(reply);
        link = turn_link({});
    } while (isAutoplayActive && !over_);
}

Routine Tavrinel_GameStart::m_get_OnlineTurn(Reply reply, bool rung) {
    co_await wait_until([&] { return ready_ && turn_.done(); });
    if (over_) {
        co_return;
    }
    if (!reply.accepted() && flat && !reply->battledata.move_history.empty()) {
        // The flat scene reads the status that a refused reply still carries, once its reason is read.
        const Object box = show_message(reply.refusal());
        co_await wait_until([&] { return !box.active() || over_; });
        if (over_) {
            co_return;
        }
    } else if (!reply.accepted()) {
        over_ = true;
        online->match_is_over();
        co_await leave_with(reply.refusal());
        co_return;
    }
    // A quit ends the match as won without playing it back, unless the reply gives this device the move: then
    // what it brings plays first.
    if (opponent_quit(reply)) {
        startEndScene(reply, true);
        co_return;
    }
    // The status that answers the opponent's message goes the way of a turn: when it still gives the opponent
    // the move, this device stops its clock and rings back, as after a move of its own.
    const bool rings = rung && names_opponent_to_move(reply);
    if (rings) {
        online->own_turn_accepted(rings_opponent(reply));
    }
    if (reply->battledata.move_history.size() > entries_played_) {
        online->playback_begins();
        sibling<Tavrinel_MoveHandler>().F_set_returnAttackPanel();
        turn_ = run(play_round(reply));
        co_await turn_;
    } else if (!is_running(reply)) {
        startEndScene(reply, is_won(reply));
    } else if (rings) {
        begin_turn(reply);
    }
}

Routine Tavrinel_GameStart::play_round(Reply reply) {
    touchBlockScreen.show();
    last_reply_ = reply;
    entries_played_ = reply->battledata.move_history.size();
    co_await sibling<Tavrinel_BattleStepController>().animationStart(reply);
    if (!is_running(reply)) {
        startEndScene(reply, is_won(reply));
        co_return;
    }
    co_await wait_seconds(sibling<Tavrinel_BattleStepController>().plays_in_3d() ? 1 : 0);
    begin_turn(reply);
}

void Tavrinel_GameStart::startAutoPlay() {
    set_autoplay(!isAutoplayActive);
    if (const auto guide = object().find_component<BattleGuide>(); guide && isAutoplayActive) {
        guide->hideBattleTutorial();
    }
    if (isAutoplayActive && awaits_player()) {
        sibling<Tavrinel_MoveHandler>().F_set_returnAttackPanel();
        turn_ = run(battleTurn(turn_link({})));
    }
}

void Tavrinel_GameStart::set_autoplay(bool on) {
    const bool offered = !battle_load().online() && !over_;
    isAutoplayActive = on;
    autoplayButton_on.set_active(offered && !on);
    autoplayButton_off.set_active(offered && on);
    game().device.keep_awake(on);
    // A guided hint would ask for taps that autoplay makes; it waits until the player plays again.
    sibling<Common_Tutorial>().Panel_Tutorial_STEP.set_active(!on && !over_);
}

void Tavrinel_GameStart::change_speed(int button) {
    game().preferences.set_int("Animation", button);
    setSpeedUpDownSetting();
}

/// One button for each mode, in the order of the modes; a mode without a button leaves them as they are.
void Tavrinel_GameStart::setSpeedUpDownSetting() const {
    const std::vector<Object> buttons = speedButtons.children();
    const int stored = game().preferences.get_int("Animation", 0);
    if (stored < 0 || stored >= std::ssize(buttons)) {
        return;
    }
    for (size_t mode = 0; mode < buttons.size(); ++mode) {
        buttons[mode].set_active(std::cmp_equal(mode, stored));
    }
}

} // namespace client
