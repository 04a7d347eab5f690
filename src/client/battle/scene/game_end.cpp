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

bool lists(const std::vector<protocol::Grave>& graveyard, PieceId id) {
    return std::ranges::any_of(graveyard,
                               [id](const protocol::Grave& grave) { return grave.KILLED_ID == id; });
}

bool is_won(const Reply& reply) {
    return battle_load().online() ? std::to_string(reply->online.online_winner) == user().id()
                                  : reply->battledata.reward.reward_result == "Win";
}

namespace {

/// Under an end banner the pieces and the commanders hold their breath: the veiled board stands as it is,
/// and only the banner moves.
void hold_breathing(const Object& below) {
    if (Animator* animator = below.find_component<Animator>().get();
        animator && animator->controller.name().ends_with("_Card_idle")) {
        animator->speed = 0;
    }
    for (const Object& child : below.children()) {
        hold_breathing(child);
    }
}

void hold_breathing() {
    for (const Object& root : world().roots()) {
        hold_breathing(root);
    }
}

} // namespace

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
        accept(reply, holding::none);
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
        // The quit itself changes nothing of the account on the device.
        user().take_over(reply, holding::none);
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
    if (reply.accepted()) {
        last_reply_ = reply;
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
    // A player who gives up earns nothing, whatever the reply lists.
    battle_load().Items = quit ? std::vector<protocol::Reward>() : reply->battledata.reward.items;
    if (!quit) {
        battle_load().Levelups = reply->battledata.reward.levelup;
    }
    // Of the account, the window takes the items and the missions won; the reward screen adds the rest of
    // what it shows. Nor does giving up change the account on the device.
    user().take_over(reply, quit ? holding::none : holding::items | holding::story);

    const auto guide = object().find_component<BattleGuide>();
    if (guide) {
        guide->hideBattleTutorial();
    }
    // An opponent who quits leaves its king on the board, mated as by a loss on time. A king that its side's
    // graveyard list does not name was mated, wherever the board has it.
    const bool given_up = quit || !reply.accepted();
    const PieceId losing_king = rules::king_of(win ? rules::other(own_side()) : own_side());
    const protocol::Battledata& battle = reply->battledata;
    const auto& graveyard =
        rules::side_of(losing_king) == Side::Player ? battle.player_graveyard : battle.enemy_graveyard;
    if (!given_up && !lists(graveyard, losing_king)) {
        co_await Play_CheckMate_LoseInfo(losing_king);
    }
    if (guide && !given_up) {
        co_await guide->explain_end(win);
    }
    play_music({});
    play_battle_sound(win ? "WIN" : "LOSE");
    if (win) {
        anim_victory.show();
        hold_breathing();
    }
    if (!quit) {
        co_await wait_seconds(win ? 6 : 3);
        play_music(battle_music());
    }
    anim_lose.set_active(!win);
    if (!win) {
        hold_breathing();
    }
    TouchBlockEnd.show();
}

/// Marks the free squares around the king where the board has it last, in reading order; a board without it
/// marks none, and the wait is the same.
Routine Tavrinel_GameStart::Play_CheckMate_LoseInfo(PieceId king) {
    const rules::Grid& grid = sibling<Battle_FieldPlayers>().ChessFieldData();
    std::optional<Square> found;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (grid.at({y, x}) == king) {
                found = Square{y, x};
            }
        }
    }
    for (int dy = -1; found && dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Square square = *found + rules::Offset{dy, dx};
            if (square.on_board() && grid.at(square) == rules::no_piece) {
                sibling<FlatBoard>().mark_as_attacked(square);
            }
        }
    }
    co_await wait_seconds(5);
}

} // namespace client
