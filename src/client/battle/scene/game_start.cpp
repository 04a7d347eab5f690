#include "client/battle/scene/game_start.h"

#include "client/battle/scene/game_start_parts.h"

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/skill_looks.h"
#include "client/battle/scene/battle_guide.h"
#include "client/battle/scene/matchup.h"
#include "client/battle/scene/move_handler.h"
#include "client/core/common/tutorial.h"
#include "client/core/net/api_repeat.h"
#include "client/core/net/file_downloader.h"
#include "client/screens/online/lobby.h"
#include "platform/device.h"
#include "rules/names.h"

namespace client {

namespace {

/// What a battle's start takes into the account: the energy that a story, relay or idle event battle spends,
/// and the tickets of an arena battle; nothing else that the reply may say.
constexpr int text_no_opponent = 2412;

/// The 3D scene waits a second before each start request; the flat one asks at once.
constexpr StartRhythm rhythm_3d{1, 1, 3, 2, 0}, rhythm_flat{0, 0, 3, 2, 0.5f};

Routine pause(float seconds) {
    if (seconds > 0) {
        co_await wait_seconds(seconds);
    }
}

std::string start_link(const Battle_Load& battle) {
    if (battle.story()) {
        return fill(ApiLinks::StartBattle, {{"MissionID", battle.mission}, {"Type", battle.typ}});
    }
    return battle.gameTyp == "arena" ? fill(ApiLinks::StartArenaBattle, {{"Ad", battle.arena_ad_aktiv}})
                                     : fill(ApiLinks::StartEventBattle);
}

/// A story battle and the relay and idle events take the energy with its refill time from their start, the arena
/// its tickets; the others, and a battle resumed from the profile, take nothing.
Holdings start_holdings(const Battle_Load& battle, bool resumed) {
    if (resumed) {
        return holding::none;
    }
    const std::string& type = battle.gameTyp;
    if (type == "story" || type == "eventStaffel" || type == "idleEvent") {
        return holding::energy;
    }
    return type == "arena" ? holding::tickets : holding::none;
}

} // namespace

const StartRhythm& Tavrinel_GameStart::rhythm() const {
    return flat ? rhythm_flat : rhythm_3d;
}

Side Tavrinel_GameStart::own_side() const {
    return battle_load().online() && battle_load().host != user().id() ? Side::Enemy : Side::Player;
}

float Tavrinel_GameStart::lead_in(std::string_view endpoint) const {
    // The board load sends these again, with its waits: the online guest's longer. The flat scene sends at once.
    if (flat) {
        return 0;
    }
    const auto holds = [&](std::string_view name) { return endpoint.find(name) != std::string_view::npos; };
    if (holds("startBattle") || holds("getOnlineBattleStatus") || holds("startArenaBattle") ||
        holds("startEventBattle")) {
        const bool guest = battle_load().online() && own_side() == Side::Enemy;
        return rhythm().before_request + (guest ? rhythm().guest_wait : 0);
    }
    // The host's call that starts an online match.
    return holds("startOnlineBattle") ? rhythm().before_host_start : 0;
}

void Tavrinel_GameStart::on_start() {
    sibling<Common_ApiRepeat>().lead_in = [this](std::string_view endpoint) { return lead_in(endpoint); };
    setSpeedUpDownSetting();
    // A guided hint that waits for a press has had its step once the player's own move plays; under
    // autoplay the hints wait for the player.
    Common_Tutorial& tutorial = sibling<Common_Tutorial>();
    tutorial.step_over = [this] { return own_move_playing_; };
    // Of the move menu, its words and buttons: a hint may stand in the room that they leave, beside Go!.
    tutorial.keep_in_sight = {"pnl_PossibleSteps/*",
                              "pnl_move_choice",
                              "pnl_player_marker",
                              "pnl_PossibleStepsSkill/*",
                              "pnl_AttackMenue/1200_your_move",
                              "pnl_AttackMenue/Choices/*",
                              "pnl_AttackMenue/btn_go",
                              "pnl_AttackMenue/btn_return",
                              "Buttons"};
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
    user().take_over(reply, start_holdings(battle_load(), resumed));
    last_reply_ = reply;
    const bool loaded = co_await sibling<Battle_FieldPlayers>().F_loadPlayersFromAssetbundle(reply);
    if (!loaded) {
        co_await leave_with(download_failure_text());
        co_return;
    }
    if (resumed) {
        co_await pause(rhythm().before_resumed_matchup);
    }
    const Ref<Battle_GameMatchup> matchup = sibling<Battle_GameMatchup>();
    guarded([&] { matchup->m_set_matchup(reply, resumed); });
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
    // A match that was called off leads to the lobby as soon as the server has let it go, and the lobby tells
    // the player why.
    std::optional<Reply> deletion;
    if (battle_load().online()) {
        deletion = co_await online->deletion();
    }
    if (deletion && deletion->accepted()) {
        lobby_notice() = std::move(message);
        scenes().Jump_To_Online_Screen();
        co_return;
    }
    const Object box = show_message(std::move(message));
    co_await wait_until([&] { return !box.active(); });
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

ENGINE_COMPONENT(Tavrinel_GameStart, SceneSwitchPanel, touchBlockScreen, TouchBlockEnd, quitPanel,
                 anim_victory, anim_lose, storyBonus, speedButtons, autoplayButton_on, autoplayButton_off,
                 online, flat, startAutoPlay, change_speed, openQuitpanel, closeQuitpanel, QuitMatch);

} // namespace client
