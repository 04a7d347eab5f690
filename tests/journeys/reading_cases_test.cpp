#include <gmock/gmock.h>

#include "client/screens/story/story_rows.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/bundles.h"
#include "journeys/story_lists.h"
#include "journeys/team_editing.h"
#include "testing/server/api_client.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Pair;

namespace {

void touch(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) {
        player.tap_at({0, 0});
    }
}

/// The text in every language, as an element of each, named by the code and `suffix`.
std::string in_every_language(const std::string& suffix, const std::string& text) {
    std::string elements;
    for (const std::string_view code : tables::languages) {
        elements += fmt::format("<{0}{1}>{2}</{0}{1}>", code, suffix, text);
    }
    return elements;
}

/// The speaker and the text of every row of the open log, from the top.
std::vector<std::pair<std::string, std::string>> log_lines(Player& player) {
    const RecyclingList& log = player.wait_for("story_log_controller").get<RecyclingList>();
    std::vector<std::pair<std::string, std::string>> lines;
    for (int row = 0; row < log.count(); ++row) {
        lines.emplace_back(log.cell_at(row)["log_name"].text(), log.cell_at(row)["log_text"].text());
    }
    return lines;
}

/// Touches until the line is on the dialogue box in full.
void read_to(Player& player, const std::string& text) {
    const auto in_full = [&] {
        return player.sees("dialog_text") && player.text_of("dialog_text") == text &&
               player.find("dialog_text").get<Text>().revealed < 0;
    };
    for (int step = 0; !in_full(); ++step) {
        ASSERT_LT(step, 20) << text;
        touch(player);
    }
}

} // namespace

// A skip asks for the tickets chosen on the mission and difficulty of its panel, and the reward screen shows
// the names that the reply wrote; the battle that the player last set out on stays as it was.
TEST(ReadingCases, ASkipAsksForItsMissionAndLeavesTheLastBattleAlone) {
    Player player;
    player.with_account([](server::Account& account) {
        account.story = {{100, all_won}, {101, {.normal = true}}};
        account.items[tables::skip_ticket_item] = 3;
        account.energy.amount = 8;
    });
    player.start_at("StoryMissionen", [] {
        battle_load().mission = 103;
        battle_load().typ = "extreme";
    });
    open_first_chapter(player);
    player.tap(cell(player, "missions", 1)["normal"]["btn_fight"]);
    player.tap("btn_plus");
    player.tap("btn_plus");
    player.network.edit_reply("skipBattle", [](protocol::RootObject& root) {
        protocol::BattleInfo& info = root.data.battledata.battle_info;
        info.player_name = "Uml0dGVy";
        info.enemy_name = "w4RyZ2Vy";
        info.enemy_profil = "0";
    });
    player.tap("btn_start");
    player.wait_for_scene("Reward");
    const auto sent = std::ranges::find(player.requests(), "skipBattle", &TestNetwork::Sent::endpoint);
    ASSERT_NE(sent, player.requests().end());
    EXPECT_THAT(sent->request.url, EndsWith("/2/story/101/normal"));
    EXPECT_EQ(player.text_of("player"), "Ritter");
    EXPECT_EQ(player.text_of("enemy"), "Ärger");
    EXPECT_FALSE(player.sees("enemy_pic"));
    EXPECT_EQ(std::pair(battle_load().mission, battle_load().typ), std::pair(103, std::string("extreme")));
    BattleDriver(player).leave_reward();
    player.wait_for_scene("StoryMissionen");
}

// Of two entries for a mission, the row shows what either has won, but skipping follows the last one only.
TEST(ReadingCases, ALaterEntryWithoutTheDifficultyTakesTheSkipAway) {
    Player player;
    player.with_account([](server::Account& account) {
        account.story = {{100, all_won}};
        account.items[tables::skip_ticket_item] = 2;
        account.energy.amount = 50;
    });
    player.start_at("StoryMissionen", [] {
        user().UserStoryFinnished.push_back({101, {.normal = true, .hard = true}});
        user().UserStoryFinnished.push_back({101, {.normal = true}});
    });
    open_first_chapter(player);
    const Object mission = cell(player, "missions", 1);
    ASSERT_EQ(mission["mission_id"].text(), mission_named(101));
    EXPECT_TRUE(mission["normal"]["won"].active());
    EXPECT_TRUE(mission["hard"]["won"].active());
    player.tap(mission["hard"]["btn_fight"]);
    EXPECT_TRUE(player.sees("pnl_energyPanel"));
    EXPECT_FALSE(player.sees("spipPanel"));
}

// A log line that names no speaker is spoken by the one before it, and the log opened again starts from the
// speaker its last opening ended with.
TEST(ReadingCases, TheLogCarriesTheSpeakerOverLinesAndOpenings) {
    Player player;
    player.start_at("StoryController", [] {
        Story_Load::GetInstance().mission = 100;
        user().User_language = "en";
        replace_in_bundle(
            bundle_file(story_bundle(100)), "StoryController.xml",
            "<d><backroundMusik>background_menu</backroundMusik><chapter>1</chapter><title/>"
            "<view><id>1</id><typ>text</typ><message><text><id>1</id>" +
                in_every_language("_text", "Hello") + "</text><text><id>2</id><unit>1</unit>" +
                in_every_language("_text", "Again") +
                "</text></message></view><view><id>2</id><typ>text</typ><message><text><id>1</id>"
                "<pname>Narrator</pname>" +
                in_every_language("_text", "Night falls") + "</text></message></view></d>");
    });
    const std::string speaker = cards().Dic_cards().find(1)->name;
    read_to(player, "Again");
    player.tap("btn_menue");
    player.tap("btn_log");
    EXPECT_THAT(log_lines(player), ElementsAre(Pair("", "Hello"), Pair(speaker, "Again")));
    player.tap("story_log/btn_close");

    read_to(player, "Night falls");
    // The menu is still open.
    player.tap("btn_log");
    EXPECT_THAT(log_lines(player),
                ElementsAre(Pair(speaker, "Hello"), Pair(speaker, "Again"), Pair(speaker, "Night falls")));
}

using ReadingCasesDeck = TeamEditing;

// A card moved onto an empty slot goes at once, named by its unit and the slot; the board draws again the two
// slots that the move changed and no other, whatever else the reply's deck holds.
TEST_F(ReadingCasesDeck, AMoveToAnEmptySlotRedrawsOnlyItsTwoSlots) {
    with_account([](server::Account& owner) { owner.deck(1).units[9] = 0; });
    start_at("TeamEditor");
    const int moved = unit_at(9), on_twelve = unit_at(12);
    ASSERT_NE(moved, 0);
    ASSERT_FALSE(panel(10));
    network.edit_reply("setDeckUnit", [](protocol::RootObject& reply) {
        protocol::Team& slots = reply.data.userdata.team(1).Team;
        slots[12] = slots[11];
    });
    drag(panel(9), slot(10).bounds().centre());
    EXPECT_FALSE(sees("SwitchPanel"));
    wait(0.5f);
    ASSERT_EQ(network.count("setDeckUnit"), 1);
    const std::string account = "/" + preferences.get_text("GameID") + "/" + preferences.get_text("ApiKey");
    EXPECT_THAT(requests().back().request.url,
                EndsWith(fmt::format("/setDeckUnit{}/1/{}/10", account, moved)));
    EXPECT_FALSE(panel(9));
    EXPECT_EQ(unit_at(10), moved);
    EXPECT_EQ(unit_at(12), on_twelve);
}

/// Deck 1 with the record of slot 3 carrying a copy of its card unlike the table's, at rarity 3, and slot 11
/// naming that card without a unit.
protocol::Player slot_records_unlike_their_cards() {
    protocol::Team& slots = user().Teams.at(0).Team;
    slots[3].rarity = 3;
    slots[3].CARD_ATTACK = 999;
    slots[3].CARD_HEALTH = 1;
    slots[3].CARD_RARITY = 5;
    slots[11] = {.unit_id = 0, .rarity = 3, .card_id = slots[3].card_id, .card_lvl = slots[3].card_lvl};
    return slots[3];
}

// A slot's tile reads the card table at the slot's card and level, and the rarity of the slot's own record;
// the copy of the card that the record carries is not read. A slot without a unit is empty, whatever card it
// names.
TEST_F(ReadingCasesDeck, ASlotTileReadsTheTableAndASlotWithoutAUnitIsEmpty) {
    protocol::Player record;
    start_at("TeamEditor", [&] { record = slot_records_unlike_their_cards(); });
    const CardFace table = CardFace::of(record.card_id, record.card_lvl);
    const Object tile = panel(3);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile["txt_player_att"].text(), std::to_string(table.attack));
    EXPECT_EQ(tile["txt_player_life"].text(), std::to_string(table.health));
    EXPECT_EQ(tile["txt_player_eng"].text(), std::to_string(table.energy));
    EXPECT_EQ(tile.get<CardTile>().face().unit_rarity, 3);
    EXPECT_FALSE(panel(11));
}

// A slot's tile writes what a card of the slot's rarity and level sells for, as the levels table has it: here
// "90" for the rarity 3 of the slot's record.
TEST_F(ReadingCasesDeck, ASlotTileWritesTheSaleOfItsRarityAndLevel) {
    protocol::Player record;
    start_at("TeamEditor", [&] { record = slot_records_unlike_their_cards(); });
    EXPECT_EQ(panel(3)["pnl_player_sell"].text(), std::to_string(cards().prices(3, record.card_lvl).sale));
}

// The summary shows the first three skills of the deck as the server sent them, each under the icon of its
// name with the first letter capitalised, and the deck's totals as sent, even when the cards add up
// otherwise.
TEST_F(ReadingCasesDeck, TheSummaryShowsTheFirstThreeSkillsAsSent) {
    start_at("TeamEditor", [] {
        protocol::TeamInfo& deck = user().Teams.at(0);
        deck.TeamSkill = {{"bomb", "012"}, {"Heal", "7"}, {"fireBook", "1"}, {"poison", "9"}};
        deck.TeamValue = {};
    });
    const auto icon = [&](int top) { return find(fmt::format("Top_{}", top)).get<Image>().picture.name(); };
    EXPECT_EQ(std::tuple(text_of("SUM_TOP_1"), text_of("SUM_TOP_2"), text_of("SUM_TOP_3")),
              std::tuple("012", "7", "1"));
    EXPECT_EQ(std::tuple(icon(1), icon(2), icon(3)), std::tuple("Bomb", "Heal", "FireBook"));
    EXPECT_EQ(std::tuple(text_of("SUM_ATTACK"), text_of("SUM_HEALTH"), text_of("SUM_ENERGY")),
              std::tuple("0", "0", "0"));
}

// Of two passives that the table gives a level, the card's details show the last, with its value, and so does
// the card's side of the swap panel.
TEST_F(ReadingCasesDeck, OfTwoPassivesTheDetailsShowTheLast) {
    start_at("TeamEditor", [] {
        const protocol::Player& record = user().Teams.at(0).Team[2];
        tables::GameStart_Carddata_Info card = user().content.cards.at(record.card_id);
        tables::GameStart_Carddata_Upgrade level = card.upgrades.at(record.card_lvl);
        level.passiv = {{"rage", 10, "10"}, {"leech", 5, "5"}};
        card.upgrades.put(record.card_lvl, level);
        user().content.cards.put(record.card_id, card);
    });
    tap(panel(2));
    const Object passive = wait_for("pnl_Player_PASSIV_Info");
    EXPECT_EQ(passive["Value"].text(), "5");
    EXPECT_EQ(passive["EffectType"].get<Image>().picture.name(), "Leech");

    const size_t sent = requests().size();
    tap("btn_inventory");
    choose({"Knight"});
    carry(0, 2);
    release();
    const Object line = wait_for("Panel_RIGHT").find("pnl_skills")["passiv"];
    EXPECT_EQ(line["txt_val"].text(), "5");
    EXPECT_EQ(line["img_passiv"].get<Image>().picture.name(), "Leech");
    tap("btn_cancel");
    EXPECT_EQ(requests().size(), sent);
}

// A leader who accepts a request to join sees that request go from the list and the others stay, whatever
// lists the reply carries; the members shown stay as they were until the clan is shown afresh.
TEST(ReadingCases, AnAcceptedRequestTakesOnlyItsOwnRowAway) {
    Player player;
    player.start_at("Clan");
    player.tap("btn_found");
    player.type("inputClanName", "Night Owls");
    player.type("inputClanDesc", "We hunt kings after dark.");
    player.tap("planet_12");
    player.tap("btn_invite");
    player.tap("btn_create");
    for (const char* name : {"Rosalind", "Malvolio"}) {
        ::testing::ApiClient(player.server.url(), player.server.create_account(name))
            .ask(ApiLinks::JoinClan, {{"ClanId", 1}});
    }
    std::vector<protocol::ClanData> asking;
    player.network.edit_reply(
        "getClanInvites", [&](protocol::RootObject& reply) { asking = reply.data.clan.clan_invite_users; });
    player.tap("clan_InviteButton");
    player.wait(0.3f);
    ASSERT_EQ(asking.size(), 2u);
    const RecyclingList& requests = player.wait_for("clan_InviteScrollerController").get<RecyclingList>();
    ASSERT_EQ(requests.count(), 2);
    const int members = player.wait_for("clanUserScroller").get<RecyclingList>().count();
    ASSERT_GT(members, 0);
    player.network.edit_reply("confirmInviteStatus", [&](protocol::RootObject& reply) {
        reply.data.clan.clan_invite_users = asking;
        reply.data.clan.clan_user.insert(reply.data.clan.clan_user.end(), asking.begin(), asking.end());
    });
    player.tap(requests.cell_at(0)["btn_accept"]);
    player.wait(0.3f);
    EXPECT_THAT(player.requests().back().request.url, EndsWith(fmt::format("/1/{}/1", asking[0].user_id)));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(player.wait_for("clanUserScroller").get<RecyclingList>().count(), members);
}
