#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/scripted_peer.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "server/opponent/opponent.h"
#include "support/crypto.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr Side as_host = Side::Player, as_guest = Side::Enemy;
const rules::Turn white_pawn{13, {4, 5}}, black_pawn{105, {5, 5}};

class Online : public ::testing::Test {
protected:
    Online() {
        player.with_account([](server::Account& account) { account.level = 8; });
        player.preferences.set_int("Animation", 2);
    }

    void begin(Side side) {
        if (!std::exchange(started_, true)) {
            player.start_at("Online");
        }
        peer.meet(side);
        side_ = side;
        // The host's clock starts once the devices have shaken hands.
        player.wait_for("PlayerSide/Running");
    }

    void play(const rules::Turn& turn) {
        battle.wait_for_turn();
        battle.enter(turn);
        player.wait(0.1f);
    }

    /// Through the end window and the reward screen, back into the lobby.
    void expect_end(const std::string& result, float within = 30) {
        player.wait_for(result == "Win" ? "anim_victory" : "anim_lose", within);
        EXPECT_FALSE(player.sees(result == "Win" ? "anim_lose" : "anim_victory"));
        EXPECT_FALSE(player.sees("Running"));
        player.tap("btn_continue");
        player.wait_for_scene("Reward");
        rewards = battle_load().Items.size();
        // The host's name stands left on both devices, as in the battle.
        const std::string own = player.account().name, peer_name = "Moonraker";
        EXPECT_EQ(player.text_of("EndValueScreen/player"), side_ == as_host ? own : peer_name);
        EXPECT_EQ(player.text_of("EndValueScreen/enemy"), side_ == as_host ? peer_name : own);
        battle.leave_reward();
        player.wait_for_scene("Online");
    }

    Player player;
    ScriptedPeer peer{player};
    BattleDriver battle{player};
    size_t rewards = 0;

private:
    bool started_ = false;
    Side side_ = as_host;
};

} // namespace

TEST_F(Online, TheLobbyTeachesAndACancelledSearchLeavesOnePollLoop) {
    player.preferences.set_int("T_Online", 0);
    player.start_at("Online");
    player.wait_for("_Tutorial");
    for (const char* page : {"1", "2", "3"}) {
        player.shot(std::string("tutorial-") + page);
        player.tap("btn_next");
    }
    player.tap("btn_check");
    player.shot("newcomer");

    player.network.refuse("searchOnlineMatch");
    player.tap("btn_search");
    player.tap("btn_ok");
    EXPECT_FALSE(player.sees("SearchWindow"));

    player.tap("btn_equal");
    player.shot("search");
    player.tap("btn_cancel");
    player.tap("btn_search");
    player.wait(12);
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 1);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 2 + 3);

    // A poll that is on its way when the player cancels still opens its match.
    peer.client.search();
    player.network.hold("searchOnlineMatch");
    player.wait(4);
    player.tap("btn_cancel");
    player.network.release("searchOnlineMatch");
    player.wait_for_scene("Tavrinel3D");
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 1);
}

TEST_F(Online, TheHostPlaysAWholeMatchAcrossMidnightAndClimbsTheRanking) {
    player.pass_time(13h + 59min);
    begin(as_host);
    while (!peer.state().result) {
        const rules::Battle state = peer.state();
        if (state.to_move() == as_host) {
            play(opponent::choose_turn(state, opponent::strength_for(6), 1));
        } else {
            peer.move(opponent::choose_turn(state, opponent::strength_for(1), 1), 431);
            battle.wait_for_turn();
            ASSERT_THAT(battle.differences(), IsEmpty());
        }
        if (state.turns_played == 7) {
            EXPECT_EQ(player.text_of("EnemySide/Time"), "07:11");
            player.shot("online-host");
            player.pass_time(1min);
        }
    }
    // The lobby's request then finds the new day.
    player.wait_for("anim_victory");
    EXPECT_THAT(peer.heard.back(), MatchesRegex("TP_[0-9]+"));
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    player.shot("online", 2);

    player.start_at("Online");
    player.shot();
    EXPECT_EQ(player.text_of("onlineWins"), "1");
    player.tap("btn_ranking");
    player.shot("ranking");
    EXPECT_EQ(player.text_of("ranking_rows/txt_name"), "Stargazer");
    EXPECT_EQ(player.text_of("own_line/txt_score"), "30");
    player.tap("btn_close");
    EXPECT_FALSE(player.sees("onlineHighscore"));
}

TEST_F(Online, TheGuestSeesTheHostsSideAsTheHostsAndMatesWithItsOwnMove) {
    const protocol::ClanBody clan{support::base64_encode("Night Owls"), support::base64_encode("Hoot"), 1, 1};
    peer.client.ask(ApiLinks::CreateClan, {}, protocol::to_json(clan));
    begin(as_guest);
    EXPECT_EQ(player.text_of("PlayerSide/Name"), "Moonraker");
    EXPECT_EQ(player.text_of("PlayerSide/Clan"), "Night Owls");
    EXPECT_EQ(battle_load().player_profil, 26);
    player.wait(3.5f);
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "09:57");
    EXPECT_EQ(player.text_of("EnemySide/Time"), "10:00");

    peer.move({14, {3, 6}});
    play(black_pawn);
    // This one comes while the guest's own move is still being played back.
    peer.move({15, {4, 7}}, 42);
    battle.wait_for_turn();
    player.shot("online-guest");
    EXPECT_THAT(battle.differences(), IsEmpty());
    play({BattleDriver::board().ChessFieldData().at({8, 4}), {4, 8}});
    expect_end("Win");
    EXPECT_THAT(peer.heard.back(), StartsWith("HP_"));
    EXPECT_EQ(rewards, 3u);
}

TEST_F(Online, EitherSideMayQuit) {
    begin(as_guest);
    player.tap("btn_quit");
    player.tap("btn_yes");
    expect_end("Lose");
    EXPECT_THAT(peer.heard, Contains("HPWQ_600"));
    EXPECT_EQ(rewards, 0u);

    begin(as_host);
    peer.client.ask(ApiLinks::EndMatch, {{"TYP", "online"}});
    peer.say("HPWQ_600");
    // Its king stands mated for 5 s before the victory.
    const double quit_at = world().time.steady;
    player.wait_for("anim_victory");
    EXPECT_GT(world().time.steady - quit_at, 5);
    expect_end("Win");
    EXPECT_EQ(player.text_of("onlineWins") + player.text_of("onlineLost"), "11");
}

TEST_F(Online, TheOwnClockRunsOutInRealTime) {
    begin(as_host);
    world().time.scale = 0.25f;
    player.wait(599);
    EXPECT_FALSE(battle.controller().is_over());
    world().time.scale = 1;
    // The defeat shows 3 s after its sound, with the music back.
    player.wait_until("the defeat",
                      [&] { return std::ranges::count(player.mixer.played, "Sound_Lose_01") > 0; });
    const size_t heard_before = player.mixer.played.size();
    player.wait(2.8f);
    EXPECT_FALSE(player.sees("anim_lose"));
    player.wait(0.4f);
    EXPECT_TRUE(player.sees("anim_lose"));
    EXPECT_THAT(std::vector(player.mixer.played.begin() + heard_before, player.mixer.played.end()),
                Contains("background_battle"));
    expect_end("Lose");
    EXPECT_THAT(peer.heard, Contains("TPW_0"));
}

TEST_F(Online, AnOpponentWhoAnswersPingsLosesOnlyWhenTheServerAgrees) {
    begin(as_guest);
    peer.say("TPW_0");
    peer.move(white_pawn, 3);
    play(black_pawn);
    player.wait(60);
    EXPECT_GT(player.network.count("endMatchBecauseOfTime"), 0);
    EXPECT_FALSE(battle.controller().is_over());

    peer.move({9, {3, 1}}, 500);
    play({101, {6, 1}});
    player.wait(60);
    EXPECT_THAT(peer.heard, Contains("HH"));
    player.pass_time(10min);
    peer.client.ask_match(ApiLinks::EndMatchBecauseOfTime);
    peer.say("TPW_0");
    expect_end("Win");
}

TEST_F(Online, ASilentOpponentLosesButAMoveWithoutItsSignalIsFound) {
    begin(as_host);
    play(white_pawn);
    // The watch on the guest begins with the first reply that gives the host the move.
    peer.move(black_pawn);
    play({9, {3, 1}});
    peer.present = false;
    peer.client.move(101, 6, 1);
    play({10, {3, 2}});
    player.wait(25);
    EXPECT_FALSE(battle.controller().is_over());
    expect_end("Win");
}

TEST_F(Online, AMatchThatNeverStartsLeadsBackToTheLobby) {
    player.start_at("Online");
    peer.present = false;
    for (const auto& [side, message] :
         {std::pair{as_host, "did not turn up"}, {as_guest, "has not started"}}) {
        // The host's handshake rings once a second in 24 attempts, and calls the match off 3 s after the
        // last.
        std::optional<double> last_ring, called_off;
        const std::function<void()> peer_frame = player.each_frame;
        int rings = 0;
        player.each_frame = [&] {
            peer_frame();
            if (player.network.count("sendChat") > rings) {
                rings = player.network.count("sendChat");
                last_ring = world().time.steady;
            }
            if (!called_off && player.network.count("deleteOnlineBattle") > 0) {
                called_off = world().time.steady;
            }
        };
        player.network.sent.clear();
        peer.meet(side);
        player.wait_for("btn_ok", 40);
        player.each_frame = peer_frame;
        if (side == as_host) {
            // The first attempt may come before the relay has answered.
            EXPECT_THAT(rings, ::testing::AnyOf(23, 24));
            EXPECT_NEAR(*called_off - *last_ring, 1 + 3, 0.2);
        }
        if (user().User_language == "en") {
            EXPECT_THAT(player.text_of("Messagebox/Text_info"), HasSubstr(message));
        }
        player.tap("btn_ok");
        player.wait_for_scene("Online");
        EXPECT_EQ(peer.client.status().error.id, 3501);
        EXPECT_EQ(player.text_of("onlineLost"), "0");
    }
}

TEST_F(Online, ADroppedRelayConnectionLosesNoMove) {
    begin(as_guest);
    const int polls = player.network.count("pollChat");
    player.network.lose_reply("pollChat", 5);
    peer.move(white_pawn, 77);
    player.wait(3);
    EXPECT_LE(player.network.count("pollChat"), polls + 4) << "it pauses between attempts";

    player.network.lose_reply("sendChat");
    play(black_pawn);
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "01:17");
    peer.say("TP_77");
    player.wait(5);
    EXPECT_THAT(peer.heard.back(), StartsWith("HP_"));
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(Online, EachBattleSceneAsksForAMatchThatHasNotStartedInItsOwnRhythm) {
    struct Case {
        std::string scene;
        std::vector<double> status_requests;
        bool deletion_refused;
        std::string next_scene;
    };
    const Case cases[] = {{"Tavrinel3D", {4, 10, 16, 22, 28}, false, "Online"},
                          {"Tavrinel", {3, 8, 13, 18, 23}, true, "MainScreen"}};
    peer.present = false;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        player.options.battle_scene = each.scene;
        player.network.mend();
        if (each.deletion_refused) {
            player.network.refuse("deleteOnlineBattle");
        }
        player.start_at("Online");
        // Counted from the frame in which the battle scene starts.
        std::optional<double> start;
        const std::function<void()> peer_frame = player.each_frame;
        player.each_frame = [&] {
            peer_frame();
            if (!start && world().scene_name() == each.scene) {
                start = world().time.steady;
            }
        };
        peer.meet(as_guest);
        std::vector<double> asked;
        while (!player.sees("btn_ok") && world().time.steady - *start < 40) {
            const int before = player.network.count("getOnlineBattleStatus");
            player.frame();
            if (player.network.count("getOnlineBattleStatus") > before) {
                asked.push_back(world().time.steady - *start);
            }
        }
        player.each_frame = peer_frame;
        ASSERT_EQ(asked.size(), each.status_requests.size());
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_NEAR(asked[i], each.status_requests[i], 0.25) << "request " << i + 1;
        }
        EXPECT_EQ(player.network.count("deleteOnlineBattle"), 1);
        player.tap("btn_ok");
        if (each.deletion_refused) {
            player.wait_for("btn_ok");
            player.tap("btn_ok");
        }
        player.wait_for_scene(each.next_scene);
        player.network.sent.clear();
    }

    // A host whose start is refused asks nothing more, and calls nothing off.
    player.options.battle_scene = "Tavrinel3D";
    player.network.mend();
    player.network.refuse("startOnlineBattle");
    player.start_at("Online");
    peer.present = true;
    peer.meet(as_host);
    player.wait_for("btn_ok");
    player.tap("btn_ok");
    player.wait_for_scene("Online");
    EXPECT_EQ(player.network.count("getOnlineBattleStatus"), 0);
    EXPECT_EQ(player.network.count("deleteOnlineBattle"), 0);
}

TEST_F(Online, ARefusedWithdrawalLetsTheWaitingPollAskAtItsEnd) {
    player.start_at("Online");
    player.tap("btn_search");
    player.wait(1);
    const int polls = player.network.count("searchOnlineMatch");
    player.network.refuse("stopSearchOnlineMatch");
    player.tap("btn_cancel");
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 1) << "at once";
    player.tap("Messagebox/btn_ok");
    // The dots stand still from the cancel on; the poll keeps its 5 s.
    const std::string dots = player.text_of("txt_search");
    player.wait(2.5f);
    EXPECT_EQ(player.text_of("txt_search"), dots);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls);
    player.wait(2);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls + 1);

    player.network.mend();
    player.tap("btn_cancel");
    player.wait(6);
    EXPECT_FALSE(player.sees("SearchWindow"));
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls + 1);
}

TEST_F(Online, AMoveMessageStopsTheMoversClockBeforeTheMoveIsFetched) {
    begin(as_host);
    play(white_pawn);
    player.wait_for("EnemySide/Running");
    player.network.hold("getOnlineBattleStatus");
    peer.move(black_pawn, 500);
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("EnemySide/Time"), "08:20");
    player.wait(3);
    EXPECT_EQ(player.text_of("EnemySide/Time"), "08:20");
    player.network.release("getOnlineBattleStatus");
    battle.wait_for_turn();
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(Online, AMoveThatEndsTheMatchRingsTheOpponentOnlyWhenItWins) {
    // Lost by the own move: both clocks stop and nothing is sent.
    begin(as_host);
    const int winner = peer.client.id();
    player.network.edit_reply("battleTurnOnline", [winner](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_turn = 0;
        root.data.online.online_winner = winner;
    });
    play(white_pawn);
    player.wait(1);
    EXPECT_FALSE(player.sees("Running"));
    expect_end("Lose");
    EXPECT_THAT(peer.heard, Not(Contains(StartsWith("TP_"))));

    // The opponent quit meanwhile: the victory comes without the move.
    begin(as_host);
    const int own = player.credentials.user_id;
    player.network.edit_reply("battleTurnOnline", [own](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_turn = 0;
        root.data.online.online_winner = own;
        root.data.online.online_quit = 1;
    });
    play(white_pawn);
    player.wait_for("anim_victory");
    EXPECT_EQ(BattleDriver::board().square_of(13), (Square{2, 5}));
}

TEST_F(Online, TheOpponentsThinkingIsCountedAcrossItsTurnsBeforeAPing) {
    begin(as_host);
    play(white_pawn);
    // The count begins with the first reply that gives the host the move.
    player.wait_for("EnemySide/Running");
    player.wait(30);
    EXPECT_THAT(peer.heard, Not(Contains("TH")));
    peer.move(black_pawn);
    play({9, {3, 1}});
    player.wait_for("EnemySide/Running");
    player.wait(15);
    peer.move({101, {6, 1}});
    play({10, {3, 2}});
    player.wait_for("EnemySide/Running");
    player.wait(9);
    EXPECT_THAT(peer.heard, Not(Contains("TH")));
    player.wait(2);
    EXPECT_THAT(peer.heard, Contains("TH"));
}
