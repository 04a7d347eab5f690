// The battle scene's quit buttons and its end window.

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

Sound battle_music() {
    return bundles().LoadSoundFromBundle("background_battle.wav");
}

bool is_won(const Reply& reply) {
    return battle_load().online() ? std::to_string(reply->online.online_winner) == user().id()
                                  : reply->battledata.reward.reward_result == "Win";
}

/// The battle goes on under the panel, and a move that the player has begun stays as it is.
void Tavrinel_GameStart::openQuitpanel() const {
    if (ready_ && !over_) {
        if (battle_load().story()) {
            storyBonus.hide();
        }
        for (const Object& button : speedButtons.children()) {
            button.hide();
        }
        autoplayButton_on.hide();
        autoplayButton_off.hide();
        sibling<Tavrinel_MoveHandler>()._PlayerInfo->object().hide();
        quitPanel.show();
    }
}

void Tavrinel_GameStart::closeQuitpanel() const {
    quitPanel.hide();
    setSpeedUpDownSetting();
    if (!battle_load().online()) {
        autoplayButton_on.set_active(!isAutoplayActive);
        autoplayButton_off.set_active(isAutoplayActive);
    }
    if (battle_load().story()) {
        storyBonus.show();
    }
}

/// The board takes no tap while the server is asked; a refusal gives it back as it was.
Routine Tavrinel_GameStart::QuitMatch() {
    quitPanel.hide();
    touchBlockScreen.show();
    quitting_ = true;
    const std::string link =
        fill(ApiLinks::EndMatch, {{"TYP", battle_load().online() ? "online" : "normal"}});
    const Reply reply = co_await ask_server(link);
    quitting_ = false;
    if (over_) {
        co_return;
    }
    if (!reply.accepted()) {
        accept(reply);
        // A turn still in flight keeps the board until it has played.
        touchBlockScreen.set_active(!turn_.done());
        closeQuitpanel();
        co_return;
    }
    if (battle_load().online()) {
        // The match may have ended otherwise a moment before, with rewards.
        online->quit_accepted();
        startEndScene(reply, is_won(reply), true);
    } else {
        user().take_over(reply);
        startEndScene(Reply(), false, true);
    }
}

void Tavrinel_GameStart::startEndScene(Reply reply, bool win, bool quit) {
    if (std::exchange(over_, true)) {
        return;
    }
    turn_.stop();
    set_autoplay(false);
    if (battle_load().online()) {
        online->match_is_over();
    }
    quitPanel.hide();
    touchBlockScreen.show();
    sibling<Tavrinel_MoveHandler>().F_set_returnAttackPanel();
    sibling<Tavrinel_BattleStepController>().settle();
    sibling<Common_Tutorial>().Panel_Tutorial_STEP.hide();
    run(PlayEndWindow(std::move(reply), win, quit && !win));
}

Routine Tavrinel_GameStart::PlayEndWindow(Reply reply, bool win, bool quit) {
    battle_load().Result = win ? "Win" : "Lose";
    battle_load().Items = reply->battledata.reward.items;
    battle_load().Levelups = reply->battledata.reward.levelup;
    user().take_over(reply, holding::before_reward);

    const auto guide = object().find_component<BattleGuide>();
    if (guide) {
        guide->hideBattleTutorial();
    }
    // An opponent who quits leaves its king on the board, mated as by a loss on time.
    const bool given_up = quit || !reply.accepted();
    const PieceId losing_king = rules::king_of(win ? rules::other(own_side()) : own_side());
    if (!given_up && sibling<Battle_FieldPlayers>().square_of(losing_king).on_board()) {
        co_await Play_CheckMate_LoseInfo(losing_king);
    }
    if (guide && !given_up) {
        co_await guide->explain_end(win);
    }
    play_music({});
    play_battle_sound(win ? "WIN" : "LOSE");
    if (win) {
        anim_victory.show();
    }
    if (!quit) {
        co_await wait_seconds(win ? 6 : 3);
        play_music(battle_music());
    }
    anim_lose.set_active(!win);
    TouchBlockEnd.show();
}

Routine Tavrinel_GameStart::Play_CheckMate_LoseInfo(PieceId king) {
    const Battle_FieldPlayers& board = sibling<Battle_FieldPlayers>();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Square square = board.square_of(king) + rules::Offset{dy, dx};
            if (square.on_board() && board.ChessFieldData().at(square) == rules::no_piece) {
                sibling<FlatBoard>().mark_as_attacked(square);
            }
        }
    }
    co_await wait_seconds(5);
}

} // namespace client
