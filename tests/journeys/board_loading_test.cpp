#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "engine/space/mesh_renderer.h"
#include "journeys/harness/battle_driver.h"
#include "server/core/call.h"
#include "support/text.h"

using namespace journey;
using ::testing::ElementsAreArray;

namespace {

/// The cards whose bundles the device fetched, in the order asked for.
std::vector<int> fetched_cards(const Player& player) {
    std::vector<int> cards;
    for (const TestNetwork::Sent& sent : player.network.sent) {
        const std::vector<std::string> segments = support::split(sent.request.url, '/');
        const auto endpoint = std::ranges::find(segments, "getUpdate");
        if (segments.end() - endpoint > 2 && endpoint[2].starts_with("player_")) {
            cards.push_back(support::parse_int(endpoint[2].substr(7)).value_or(0));
        }
    }
    return cards;
}

void forget_all_cards(Player& player) {
    std::filesystem::remove_all(player.folder.path() / "AssetData/Player_Assets");
}

/// Each card of the board once, in the order of the pieces 1 to 16 and then 101 to 116.
std::vector<int> cards_of_the_pieces() {
    std::vector<int> cards;
    for (const PieceId id : all_pieces()) {
        const int card = BattleDriver::board().piece(id).card_id;
        if (std::ranges::count(cards, card) == 0) {
            cards.push_back(card);
        }
    }
    return cards;
}

/// Starts the first story battle, or the first arena fight, with the cards of `avatar` and `rival` where
/// given.
void start_battle(Player& player, bool arena, int avatar = 0, int rival = 0) {
    if (avatar != 0) {
        player.with_account([&](server::Account& account) { account.avatar = avatar; });
    }
    if (arena) {
        // The arena opens at level 10.
        player.with_account([](server::Account& account) { account.level = 10; });
        player.start_at_hub();
        player.tap("btn_fight");
        player.tap("btn_arena");
        player.wait_for_scene("Arena");
        if (rival != 0) {
            battle_load().arena_target_pic_id = rival;
        }
        player.tap("btn_Fight");
        player.wait_for_scene(player.options.battle_scene);
        BattleDriver(player).wait_for_turn();
    } else {
        BattleDriver(player).start_mission(101, 0);
    }
}

/// Three cards of the table that no army of that first battle holds.
std::vector<int> cards_outside_the_battle(bool arena) {
    Player player;
    player.with_account();
    std::vector<int> cards;
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        for (const auto& card : call.tables.cards) {
            cards.push_back(card.id);
        }
    });
    start_battle(player, arena);
    std::erase_if(cards, [](int card) { return std::ranges::count(cards_of_the_pieces(), card) > 0; });
    cards.resize(std::min<std::size_t>(cards.size(), 3));
    return cards;
}

} // namespace

// The device fetches the player's avatar, then in the arena the rival's picture, then the pieces' cards in
// the order of the pieces; the avatars that a battle reply names are not fetched for it.
TEST(BoardLoading, TheAvatarAndTheArenaRivalComeBeforeThePiecesAndTheRepliesAvatarsAreNotFetched) {
    for (const bool arena : {false, true}) {
        const std::vector<int> cards = cards_outside_the_battle(arena);
        ASSERT_EQ(cards.size(), 3u);
        const int avatar = cards[0], rival = cards[1], stranger = cards[2];
        Player player;
        player.with_account();
        player.network.edit_reply(
            arena ? "startArenaBattle" : "startBattle", [&](protocol::RootObject& root) {
                root.data.battledata.battle_info.enemy_profil =
                    root.data.battledata.battle_info.player_profil = std::to_string(stranger);
            });
        forget_all_cards(player);
        start_battle(player, arena, avatar, rival);
        const std::vector<int> pieces = cards_of_the_pieces();
        for (const int card : cards) {
            ASSERT_EQ(std::ranges::count(pieces, card), 0) << card << " plays";
        }

        std::vector<int> expected{avatar};
        if (arena) {
            expected.push_back(rival);
        }
        std::ranges::copy(pieces, std::back_inserter(expected));
        EXPECT_THAT(fetched_cards(player), ElementsAreArray(expected)) << (arena ? "arena" : "story");
    }
}

TEST(BoardLoading, AnIdThatNamesNoPieceReadsAsNoneAndChangesNothing) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    Battle_FieldPlayers& board = scripts().get<Battle_FieldPlayers>();
    const int revision = board.revision();
    const rules::Grid grid = board.ChessFieldData();
    for (const PieceId id : {0, 17, 100, 117}) {
        board.edit(id).CARD_HEALTH = 99;
        board.place(id, {4, 4});
        EXPECT_EQ(board.piece(id).CARD_HEALTH, 0) << id;
        EXPECT_EQ(board.piece(id).CARD_TYPE, "") << id;
    }
    EXPECT_EQ(board.revision(), revision);
    EXPECT_TRUE(board.ChessFieldData() == grid);
}

TEST(BoardLoading, The3DSceneWaitsASecondBeforeItsStartRequestAndTheFlatOneAsksAtOnce) {
    for (const auto& [scene, wait] : {std::pair{"Tavrinel3D", 1.0}, {"Tavrinel", 0.0}}) {
        Player player;
        std::optional<double> start, asked;
        player.each_frame = [&] {
            if (!start && world().scene_name() == scene) {
                start = world().time.steady;
            }
            if (start && !asked && player.network.count("startBattle") > 0) {
                asked = world().time.steady;
            }
        };
        player.start_at(scene, [] { battle_load().save_missiondetails(101, "normal"); });
        player.wait_until("the start request", [&] { return asked.has_value(); });
        EXPECT_NEAR(*asked - *start, wait, 0.1) << scene;
        player.each_frame = {};
    }
}

// A card's bundle that the server fails to give is asked for again, and the battle begins once it has come.
TEST(BoardLoading, ACardsBundleThatFailsToComeIsAskedForAgainAndTheBattleBegins) {
    Player player;
    player.with_account();
    forget_all_cards(player);
    player.network.spoil("getUpdate", [](platform::HttpResponse& response) {
        response.status = 404;
        response.body.clear();
    });
    start_battle(player, false);
    const std::vector<int> fetched = fetched_cards(player);
    ASSERT_GE(fetched.size(), 2u);
    EXPECT_EQ(fetched[0], fetched[1]);
    EXPECT_EQ(fetched[0], user().Player_profil);
    EXPECT_TRUE(BattleDriver::controller().awaits_player());
}

// A kind that the board has no figure for leaves the piece the figure it had, and every other piece its own.
TEST(BoardLoading, APieceOfAKindWithoutAFigureKeepsOneAndTheOthersAreShownAsTheyAre) {
    Player player;
    BattleDriver battle(player);
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.piece(9).CARD_TYPE = "Dragon";
        root.data.battledata.piece(116).CARD_HEALTH = 7;
    });
    player.expect_error("no asset \"sWDragon\"");
    battle.resume(0, [](server::BattleRecord&) {});
    EXPECT_TRUE(battle.controller().awaits_player());
    EXPECT_EQ(player.find_all("Player_9").size(), 1u);
    EXPECT_TRUE(world().find("Player_9")["Figure"].get<MeshRenderer>().model.mesh);
    EXPECT_EQ(world().find("Player_116")["txt_life"].text(), "7");
}

// A turn's reply brings each piece's health, attack, energy, effects and legal moves, and the new kind of a
// pawn that is no longer one; the card, its maximum health, skills and passives stay as the battle began.
TEST(BoardLoading, ATurnsReplyChangesOnlyTheValuesOfAPieceThatATurnChanges) {
    Player player;
    BattleDriver battle(player);
    battle.resume(1, [](server::BattleRecord&) {});
    const protocol::Player before = battle.board().piece(13);
    player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
        protocol::Player& pawn = root.data.battledata.piece(13);
        pawn.CARD_MAX_HEALTH = 1000;
        pawn.CARD_NAME = "Someone";
        pawn.CARD_Skills.clear();
        pawn.CARD_PASSIV.clear();
        pawn.CARD_HEALTH = before.CARD_MAX_HEALTH;
        root.data.battledata.piece(10).CARD_TYPE = "Queen";
        root.data.battledata.piece(2).CARD_TYPE = "Rook";
    });
    battle.play({13, {4, 5}});
    battle.wait_for_turn();
    const protocol::Player& after = battle.board().piece(13);
    EXPECT_EQ(after.CARD_HEALTH, before.CARD_MAX_HEALTH);
    EXPECT_EQ(after.CARD_MAX_HEALTH, before.CARD_MAX_HEALTH);
    EXPECT_EQ(after.CARD_NAME, before.CARD_NAME);
    EXPECT_EQ(after.CARD_Skills.size(), before.CARD_Skills.size());
    EXPECT_EQ(after.CARD_PASSIV.size(), before.CARD_PASSIV.size());
    // Full health of the maximum that the battle began with is white; of 1000 it would be red.
    const Object life = scripts().get<FlatBoard>().panel(13)["txt_player_13_life"];
    EXPECT_EQ(life.text(), std::to_string(before.CARD_MAX_HEALTH));
    EXPECT_TRUE(life.get<Graphic>().color == Color::rgb(0xFFFFFF));
    EXPECT_EQ(battle.board().piece(10).CARD_TYPE, "Queen");
    EXPECT_EQ(battle.board().piece(2).CARD_TYPE, "Knight");
}
