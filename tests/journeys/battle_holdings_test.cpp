// What a battle and a skipped mission take into the account on the device from their replies: a story
// battle's start its energy, an arena battle's start its tickets, a quit nothing, the end of a battle its
// items and the missions won, and a skip its items and energy. The reward screen then adds what it shows.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/story_lists.h"

using namespace journey;

namespace {

namespace kind = protocol::reward_kind;

constexpr int rune_item = 11, energy_item = 13;

struct OnDevice {
    int gold, diamonds, runes, event_points, battery, tickets, level, experience;
    size_t cards;
    std::vector<protocol::Items> items;
    std::vector<protocol::StoryFinnished> stories;

    static OnDevice now() {
        const GameStart_UserInit& player = user();
        return {player.Gold,
                player.Diamand,
                player.Rune,
                player.User_eventpoints,
                player.Battery,
                player.User_arena_energy,
                player.Userlvl,
                player.User_exp,
                player.Player_inventory.size(),
                player.User_item_inventory,
                player.UserStoryFinnished};
    }
    bool operator==(const OnDevice&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const OnDevice& held) {
        return out << fmt::format(
                   "gold {}, diamonds {}, runes {}, event points {}, energy {}, tickets {}, level {} "
                   "with {}, {} cards, {} item stacks, {} missions won",
                   held.gold, held.diamonds, held.runes, held.event_points, held.battery, held.tickets,
                   held.level, held.experience, held.cards, held.items.size(), held.stories.size());
    }
};

const std::vector<protocol::Items> items_in_reply{{energy_item, 4}};
const std::vector<protocol::StoryFinnished> stories_in_reply{{101, {.normal = true}}};

/// Writes into the reply an account unlike the one on the device in every part.
void change_account(protocol::RootObject& reply) {
    protocol::Userdata& account = reply.data.userdata;
    account.user_gold = user().Gold + 1000;
    account.user_diamand = user().Diamand + 10;
    account.user_rune = user().Rune + 100;
    account.user_eventpoints = user().User_eventpoints + 100;
    account.user_battery = 3;
    account.user_arena_energy = 1;
    account.user_lvl = user().Userlvl + 5;
    account.user_exp = user().User_exp + 5;
    account.user_player_inventory.resize(1);
    account.user_item_inventory = items_in_reply;
    account.user_story_finnished = stories_in_reply;
}

/// What the reward screen shows: of these it adds the coins, the diamonds, the event points and the runes of
/// the item, and nothing of the arena points or the experience, which reaches no level.
const std::vector<protocol::Reward> earned{{kind::coin, 0, 50},         {kind::diamond, 0, 5},
                                           {kind::event_points, 0, 7},  {kind::arena_points, 0, 20},
                                           {kind::item, rune_item, 30}, {kind::experience, 0, 1}};

OnDevice with_earnings(OnDevice held) {
    held.gold += 50;
    held.diamonds += 5;
    held.event_points += 7;
    held.runes += 30;
    return held;
}

struct Start {
    std::string endpoint;
    std::function<void()> prepare;
    bool energy, tickets;
};

} // namespace

TEST(BattleHoldings, AStartTakesItsOwnCurrencyAndAQuitNothing) {
    const Start starts[] = {
        {"startBattle", [] { battle_load().save_missiondetails(101, "normal"); }, true, false},
        {"startArenaBattle", [] { battle_load().save_arenaDetails(false); }, false, true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.endpoint);
        Player player;
        player.with_account([](server::Account& account) { account.level = 8; });
        player.preferences.set_int("Animation", 2);
        BattleDriver battle(player);
        battle.skip_lessons();
        player.start_at_hub();
        OnDevice expected = OnDevice::now();
        player.network.edit_reply(start.endpoint, change_account);
        player.start_at(player.options.battle_scene, start.prepare);
        battle.wait_for_turn();
        expected.battery = start.energy ? 3 : expected.battery;
        expected.tickets = start.tickets ? 1 : expected.tickets;
        EXPECT_EQ(OnDevice::now(), expected);

        player.network.edit_reply("endMatch", change_account);
        player.tap("btn_quit");
        player.tap("btn_yes");
        player.wait_for("anim_lose");
        EXPECT_EQ(OnDevice::now(), expected);
    }
}

// The end window takes from the battle's last reply the items and the finished stories, as they are, also
// when the reply has none, and nothing else, on both boards; the reward screen then adds what it shows, and
// its leave button the experience.
TEST(BattleHoldings, TheEndTakesTheItemsAndTheMissionsWonAndTheRewardScreenAddsWhatItShows) {
    for (const char* scene : {"Tavrinel3D", "Tavrinel"}) {
        for (const bool emptied : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", scene, emptied ? "without items or missions" : "with both"));
            Player player;
            player.options.battle_scene = scene;
            BattleDriver battle(player);
            battle.skip_lessons();
            battle.start_mission(101, 2);
            OnDevice expected = OnDevice::now();
            player.network.edit_reply(
                "battleTurn",
                [&](protocol::RootObject& root) {
                    if (root.data.battledata.battle_info.battle_status == 1) {
                        return;
                    }
                    change_account(root);
                    if (emptied) {
                        root.data.userdata.user_item_inventory.clear();
                        root.data.userdata.user_story_finnished.clear();
                    }
                    root.data.battledata.reward.items = earned;
                    root.data.battledata.reward.levelup.clear();
                },
                1000);
            player.tap("autoplayButton_on");
            player.wait_for("TouchBlockEnd", 3000);
            expected.items = emptied ? std::vector<protocol::Items>() : items_in_reply;
            expected.stories = emptied ? std::vector<protocol::StoryFinnished>() : stories_in_reply;
            EXPECT_EQ(OnDevice::now(), expected);

            player.tap("btn_continue");
            player.wait_for_scene("Reward");
            expected = with_earnings(expected);
            EXPECT_EQ(OnDevice::now(), expected);
            battle.leave_reward();
            expected.experience += 1;
            EXPECT_EQ(OnDevice::now(), expected);
        }
    }
}

// A skip takes from its reply the tickets left and the energy, and the reward screen adds the rest of what
// the skip earned.
TEST(BattleHoldings, ASkipTakesTheItemsAndTheEnergyAndTheRewardScreenAddsWhatItShows) {
    Player player;
    player.with_account([&](server::Account& account) {
        account.story = {{100, all_won}, {101, {.normal = true}}};
        account.items[tables::skip_ticket_item] = 3;
        account.energy.amount = 8;
    });
    player.start_at("StoryMissionen");
    open_first_chapter(player);
    player.tap(cell(player, "missions", 1)["normal"]["btn_fight"]);
    player.tap("btn_plus");
    OnDevice expected = OnDevice::now();
    player.network.edit_reply("skipBattle", [](protocol::RootObject& root) {
        change_account(root);
        root.data.battledata.reward.items = earned;
        root.data.battledata.reward.levelup.clear();
    });
    player.tap("btn_start");
    player.wait_for_scene("Reward");
    expected.items = items_in_reply;
    expected.battery = 3;
    EXPECT_EQ(OnDevice::now(), with_earnings(expected));
}

// With the server's own replies, the balances that the player sees after the reward screen are the server's,
// also the runes that a level gave.
TEST(BattleHoldings, AfterTheRewardScreenTheBalancesAreTheServers) {
    Player player;
    BattleDriver battle(player);
    player.with_account([](server::Account& account) {
        account.level = 3;
        account.experience = 109;
    });
    battle.start_mission(101, 2);
    battle.autoplay_to_reward();
    battle.leave_reward();
    player.wait_for_scene("MainScreen");
    const server::Account account = player.account();
    ASSERT_EQ(account.level, 4);
    EXPECT_EQ(std::tuple(user().Gold, user().Diamand, user().Rune, user().User_eventpoints, user().Userlvl),
              std::tuple(account.gold, account.diamonds, account.runes, account.event_points, account.level));
    EXPECT_EQ(player.text_of("Stats_Rune/Text_Value"), std::to_string(account.runes));
    EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(account.gold));
}
