// What has fallen is what a reply's graveyard lists say, also where its board says otherwise.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

/// Lists the own pawn 9 as fallen and the opposing king, while the board keeps both.
void list_both(protocol::RootObject& root) {
    root.data.battledata.player_graveyard.push_back({9});
    root.data.battledata.enemy_graveyard.push_back({113});
}

void forget(Player& player, const std::string& lesson) {
    player.preferences.remove("Tutorial_B_" + lesson);
}

/// Reads the page that holds the playback, and tells whether there was one.
bool read_page(Player& player, BattleDriver& battle, const std::string& lesson) {
    bool opened = false;
    player.wait_until(lesson, [&] {
        opened |= player.sees("btn_tutorial");
        if (player.sees("btn_tutorial")) {
            player.tap("btn_tutorial");
        }
        return battle.controller().awaits_player() || player.sees("anim_victory");
    });
    return opened;
}

} // namespace

// The first pages of an answered check and of a fallen piece, in the flat scene, wait for a fallen piece in
// the reply's lists: of 1 to 16 for the answer and the opposing side's move, of 101 to 116 for the own move.
TEST(GraveyardLists, TheFirstPagesOfAnAnsweredCheckAndOfAKillWaitForTheListsToNameAPiece) {
    const std::string lessons[] = {"FIGUR_KILL_PLAYER", "SCHACH_ENEMY_FREI", "FIGUR_KILL_ENEMY"};
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "as sent");
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        for (const std::string& lesson : lessons) {
            forget(player, lesson);
        }
        battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
        if (listed) {
            player.network.edit_reply("battleTurn", list_both);
        }
        bool told = false;
        player.each_frame = [&] { told |= player.sees("pnl_ChessRelease"); };
        // The queen checks, and the answer is no king's move.
        battle.enter({4, {5, 8}});
        EXPECT_EQ(read_page(player, battle, "the pages"), listed);
        player.each_frame = {};
        EXPECT_TRUE(told) << "the answer to the check has its banner";
        for (const std::string& lesson : lessons) {
            EXPECT_EQ(player.preferences.get_int("Tutorial_B_" + lesson), listed ? 1 : 0) << lesson;
        }
    }
}

// A king that its side's list does not name was mated: its free neighbours are marked for 5 s before the
// victory, in both scenes. The flat scene's page of the mate waits for a fallen piece of 1 to 16 in the list.
TEST(GraveyardLists, AMateIsMarkedAndExplainedAsTheListsSay) {
    const struct {
        const char* scene;
        bool listed;
    } cases[] = {{"Tavrinel", false}, {"Tavrinel", true}, {"Tavrinel3D", false}, {"Tavrinel3D", true}};
    for (const auto& [scene, listed] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", scene, listed ? "listed" : "as sent"));
        const bool flat = scene == std::string_view("Tavrinel");
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        forget(player, "SCHACHMAT_PLAYER");
        battle.resume(flat ? 1 : 2, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}}, {106, {6, 6}}, {9, {3, 1}}, {107, {5, 7}}};
        });
        if (listed) {
            player.network.edit_reply("battleTurn", list_both);
        }
        bool marked = false;
        player.each_frame = [&] { marked |= player.sees("pnl_7_6_mark"); };
        // The queen mates the king, which stays on its square.
        battle.enter({4, {5, 8}});
        const bool explained = read_page(player, battle, "SCHACHMAT_PLAYER");
        player.wait_for("anim_victory", 60);
        player.each_frame = {};
        ASSERT_TRUE(battle.board().square_of(113).on_board());
        EXPECT_EQ(marked, !listed);
        EXPECT_EQ(explained, flat && listed);
    }
}
