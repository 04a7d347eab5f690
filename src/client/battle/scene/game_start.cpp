#include "client/battle/scene/game_start.h"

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

constexpr int text_no_opponent = 2412;

/// The 3D scene waits a second before each start request; the flat one asks at once.
constexpr StartRhythm rhythm_3d{1, 1, 3, 2, 0}, rhythm_flat{0, 0, 3, 2, 0.5f};

Routine pause(float seconds) {
    if (seconds > 0) {
        co_await wait_seconds(seconds);
    }
}

Sound battle_music() {
    return bundles().LoadSoundFromBundle("background_battle.wav");
}

std::string start_link(const Battle_Load& battle) {
    if (battle.story()) {
        return fill(ApiLinks::StartBattle, {{"MissionID", battle.mission}, {"Type", battle.typ}});
    }
    return battle.gameTyp == "arena" ? fill(ApiLinks::StartArenaBattle, {{"Ad", battle.arena_ad_aktiv}})
                                     : fill(ApiLinks::StartEventBattle);
}

/// A turn without a piece asks the server to choose one.
std::string turn_link(const rules::Turn& turn) {
    const Square target = turn.cast ? turn.cast->target : Square();
    return fill(battle_load().online() ? ApiLinks::BattleTurnOnline : ApiLinks::BattleTurn,
                {{"MatchID", battle_load().online_matchID},
                 {"FigureID", turn.piece},
                 {"FigureNewPOS_Y", turn.to.y},
                 {"FigureNewPOS_X", turn.to.x},
                 {"ATTACK", turn.cast ? rules::name_of(turn.cast->skill) : "0"},
                 {"ATTACK_PosY", target.y},
                 {"ATTACK_PosX", target.x}});
}

bool is_running(const Reply& reply) {
    return reply->battledata.battle_info.battle_status == 1;
}

bool is_won(const Reply& reply) {
    return battle_load().online() ? std::to_string(reply->online.online_winner) == user().id()
                                  : reply->battledata.reward.reward_result == "Win";
}

} // namespace

const StartRhythm& Tavrinel_GameStart::rhythm() const {
    return flat ? rhythm_flat : rhythm_3d;
}

Side Tavrinel_GameStart::own_side() const {
    return battle_load().online() && battle_load().host != user().id() ? Side::Enemy : Side::Player;
}

void Tavrinel_GameStart::on_start() {
    setSpeedUpDownSetting();
    // A guided hint that waits for a press has had its step once the player's own move plays; under
    // autoplay the hints wait for the player.
    Common_Tutorial& tutorial = sibling<Common_Tutorial>();
    tutorial.step_over = [this] { return own_move_playing_; };
    tutorial.keep_in_sight = {"pnl_PossibleSteps/*", "pnl_PossibleStepsSkill/*", "pnl_AttackMenue", "Buttons"};
    run(LoadBattleMap());
}

Task<Reply> Tavrinel_GameStart::request_battle() {
    if (std::exchange(battle_load().AktiveBattle, false)) {
        const Reply profile = Api::GetInstance().getObject();
        battle_load().gameTyp = profile->battledata.reward.reward_typ;
        co_return profile;
    }
    if (battle_load().online()) {
        co_return co_await online->start();
    }
    const std::string link = start_link(battle_load());
    co_return co_await ask_server_quietly(link);
}

Routine Tavrinel_GameStart::LoadBattleMap() {
    const bool resumed = battle_load().AktiveBattle;
    // An online match keeps its own waits.
    if (!battle_load().online() || resumed) {
        co_await pause(rhythm().before_request);
    }
    const Reply reply = co_await request_battle();
    if (!reply.accepted()) {
        co_await leave_with(reply.refusal());
        co_return;
    }
    user().take_over(reply);
    const bool loaded = co_await sibling<Battle_FieldPlayers>().F_loadPlayersFromAssetbundle(reply);
    if (!loaded) {
        co_await leave_with(download_failure_text());
        co_return;
    }
    if (resumed) {
        co_await pause(rhythm().before_resumed_matchup);
    }
    const Ref<Battle_GameMatchup> matchup = sibling<Battle_GameMatchup>();
    guarded([&] { matchup->m_set_matchup(reply); });
    sibling<Tavrinel_BattleStepController>().settle();
    SceneSwitchPanel.destroy();
    play_music(battle_music());

    matchup->Game_Matchup.show();
    if (battle_load().online()) {
        const bool connected = co_await online->ConnectDevices();
        if (!connected) {
            co_await leave_with(tr(text_no_opponent));
            co_return;
        }
    }
    co_await matchup->introduce();
    ready_ = true;
    set_autoplay(false);
    begin_turn(reply);
    if (!battle_load().online()) {
        sibling<Common_Tutorial>().show_Tavrinel3D_Tutorial();
    }
}

Routine Tavrinel_GameStart::leave_with(std::string message) {
    const Object box = show_message(std::move(message));
    co_await wait_until([&] { return !box.active(); });
    // A match that was called off leads to the lobby only once the server has let it go.
    std::optional<Reply> deletion;
    if (battle_load().online()) {
        deletion = co_await online->deletion();
    }
    if (deletion && deletion->accepted()) {
        scenes().Jump_To_Online_Screen();
        co_return;
    }
    if (deletion) {
        const Object refusal = show_message(deletion->refusal());
        co_await wait_until([&] { return !refusal.active(); });
        scenes().Jump_To_MainScreen_Scene();
        co_return;
    }
    if (user().Last_scene == "GameStart_Loading") {
        scenes().Jump_To_MainScreen_Scene();
    } else {
        scenes().Jump_To_Last_Scene();
    }
}

void Tavrinel_GameStart::begin_turn(const Reply& reply) {
    if (battle_load().online() && !over_) {
        to_move_ =
            std::to_string(reply->online.online_turn) == battle_load().host ? Side::Player : Side::Enemy;
        online->turn_begins(to_move_);
    }
    touchBlockScreen.set_active(over_ || quitting_);
    own_move_playing_ = false;
    Common_Tutorial& tutorial = sibling<Common_Tutorial>();
    tutorial.next_battle_step = !over_;
    tutorial.last_move.clear();
    // The round just played: the player's move and the answer.
    const auto& history = reply->battledata.move_history;
    for (const protocol::move_history& step : history | std::views::drop(std::max<ptrdiff_t>(std::ssize(history) - 2, 0))) {
        for (const protocol::Position& square : {step.FROM, step.TO}) {
            tutorial.last_move.push_back(square_name({square.y, square.x}));
        }
    }
}

void Tavrinel_GameStart::m_battleTurn(const rules::Turn& turn, const std::string& FigureSwitchType) {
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
        if (!reply.accepted()) {
            accept(reply);
            own_move_playing_ = false;
            set_autoplay(false);
            touchBlockScreen.hide();
            if (battle_load().online()) {
                online->own_turn_refused();
            }
            co_return;
        }
        if (battle_load().online() && std::to_string(reply->online.online_turn) != user().id()) {
            if (!is_running(reply) && reply->online.online_quit == 1) {
                startEndScene(reply, true);
                co_return;
            }
            online->own_turn_accepted(is_running(reply) || is_won(reply));
        }
        co_await play_round(reply);
        link = turn_link({});
    } while (isAutoplayActive && !over_);
}

Routine Tavrinel_GameStart::m_get_OnlineTurn(Reply reply) {
    co_await wait_until([&] { return ready_ && turn_.done(); });
    if (over_) {
        co_return;
    }
    if (!reply.accepted()) {
        over_ = true;
        online->match_is_over();
        co_await leave_with(reply.refusal());
    } else if (reply->battledata.move_history.size() > entries_played_ && reply->online.online_quit == 0) {
        online->playback_begins();
        sibling<Tavrinel_MoveHandler>().F_set_returnAttackPanel();
        turn_ = run(play_round(reply));
        co_await turn_;
    } else if (!is_running(reply)) {
        startEndScene(reply, is_won(reply));
    }
}

Routine Tavrinel_GameStart::play_round(Reply reply) {
    touchBlockScreen.show();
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

ENGINE_COMPONENT(Tavrinel_GameStart, SceneSwitchPanel, touchBlockScreen, TouchBlockEnd, quitPanel,
                 anim_victory, anim_lose, storyBonus, speedButtons, autoplayButton_on, autoplayButton_off,
                 online, flat, startAutoPlay, change_speed, openQuitpanel, closeQuitpanel, QuitMatch);

} // namespace client
