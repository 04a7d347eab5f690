#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

constexpr int recruit_pack = 1, rune_offer = 13, energy_cell = 13;
constexpr int diamonds_kept = 50;
/// Packs that level-ups give, and the fragments that open one.
constexpr int packs_in_the_bag[] = {1, 2, 3, 5, 6, 7};

/// Someone who installs the game, lets autoplay fight the story on "normal" and spends whatever it wins on
/// packs, upgrades and a stronger deck. Nobody waits: energy is what refills while playing, and the energy
/// cells that were won.
class NewPlayer : public ::testing::Test {
protected:
    void install() {
        player.launch();
        player.tap("CompanyLogo");
        player.type("InputField_PlayerName", "Newcomer");
        player.tap("Toggle_gdpr");
        player.tap("Toggle_tos");
        player.tap("btn_create");
        player.tap("btn_needed");
        player.wait_for("StartPANEL");
        player.credentials = {std::stoi(player.preferences.get_text("GameID")),
                              player.preferences.get_text("ApiKey")};
        player.tap("StartPANEL");
    }

    /// Reads the pages that a first visit opens, and takes the day's login gift.
    void read_pages() {
        player.wait(0.5f);
        while (player.sees("_Tutorial")) {
            player.tap(player.sees("_Tutorial/btn_check") ? "_Tutorial/btn_check" : "_Tutorial/btn_next");
        }
        if (player.sees("Login_Button_Close")) {
            player.tap("Login_Button_Close");
        }
    }

    /// Installs, plays the first battle that the game opens with and arrives at the hub.
    void start_fresh() {
        started_ = player.now();
        install();
        player.wait_for_scene("Tavrinel3D");
        player.wait_for("_Tutorial");
        read_pages();
        // The guide's hints give way to autoplay, which would not follow them.
        player.wait_for("Panel_Tutorial_STEP/Text");
        player.tap("autoplayButton_on");
        EXPECT_FALSE(player.sees("Panel_Tutorial_STEP/Text"));
        player.tap("autoplayButton_off");
        battle.wait_for_turn();
        EXPECT_TRUE(player.sees("Panel_Tutorial_STEP/Text"));
        fight();
        player.wait_for_scene("MainScreen");
        read_pages();
    }

    void fight() {
        battle.autoplay_to_reward();
        battle.leave_reward();
    }

    int level() const { return user().Userlvl; }

    Object mission_cell(int row) { return player.wait_for("missions").get<RecyclingList>().cell_at(row); }

    bool won_on_normal(int mission) const {
        const protocol::FinnishedStory* finished = user().finished(mission);
        return finished && finished->normal;
    }

    int mission_at(int row) { return std::stoi(mission_cell(row)["mission_id"].text().substr(8)); }

    /// The row of the first listed mission that is still to be won; -1 when there is none.
    int row_to_play() {
        const RecyclingList& list = player.wait_for("missions").get<RecyclingList>();
        for (int row = 0; list.cell_at(row); ++row) {
            if (!won_on_normal(mission_at(row))) {
                return row;
            }
        }
        return -1;
    }

    /// From the hub to the newest mission of the main story.
    void open_story() {
        // Until the first dialogue is read, the hub's hints lead the way with buttons of their own.
        if (player.sees("hint_fight")) {
            player.tap("hint_fight");
            player.tap("hint_story");
        } else {
            player.tap("btn_fight");
            player.tap("btn_story");
        }
        player.wait_for_scene("StoryMissionen");
        read_pages();
        if (player.sees("missions") && row_to_play() < 0) {
            player.tap("btn_back");
            player.wait(0.5f);
        }
        if (!player.sees("missions")) {
            int row = 0;
            for (const tables::StoryChapter& chapter : content().story.chapters) {
                if (!std::ranges::all_of(chapter.missions, [&](int id) { return won_on_normal(id); })) {
                    break;
                }
                ++row;
            }
            const RecyclingList& chapters = player.wait_for("scroller_Story").get<RecyclingList>();
            player.tap(chapters.cell_at(row)["btn_chapter"]);
        }
    }

    void back_to_hub() {
        for (;;) {
            player.wait_until("the scene", [] { return !scenes().switching(); });
            if (world().scene_name() == "MainScreen") {
                break;
            }
            player.tap("btn_back");
            player.wait(0.5f);
        }
        player.wait_for_scene("MainScreen");
        read_pages();
    }

    /// Plays the first mission that is still to be won; false when the chapter has none left or it costs
    /// more energy than there is.
    bool play_next_mission() {
        const int row = row_to_play();
        if (row < 0) {
            return false;
        }
        const Object top = mission_cell(row);
        const int id = mission_at(row);
        if (!content().story.missions.at(id).is_battle()) {
            player.tap(top["btn_read"]);
            player.wait_for_scene("StoryController");
            player.tap("btn_menue");
            player.tap("btn_skip");
            player.wait_for_scene("StoryMissionen");
            return true;
        }
        short_of_energy_ = user().Battery < content().story.missions.at(id).levels[0].energy;
        if (short_of_energy_) {
            return false;
        }
        player.tap(top["normal"]["btn_fight"]);
        player.tap("btn_start");
        fight();
        player.wait_for_scene("StoryMissionen");
        return true;
    }

    void buy_packs() {
        player.tap("btn_shop");
        player.wait_for_scene("Laden");
        read_pages();
        while (user().Gold >= content().shop.at(recruit_pack).cost) {
            buy(recruit_pack);
            player.wait_for_scene("PlayerPull");
            player.wait(3);
            player.tap("btn_leave");
            player.wait_for_scene("Laden");
        }
        player.tap("left");
        while (user().Diamand >= content().shop.at(rune_offer).cost + diamonds_kept) {
            buy(rune_offer);
        }
        back_to_hub();
    }

    /// Scrolls the shelf until the offer is in view, and buys it.
    void buy(int offer) {
        for (int swipe = 0; swipe < 4; ++swipe) {
            for (const Object& text : player.find_all("txt_BoxName")) {
                if (text.text() == tr(content().shop.at(offer).des) &&
                    player.can_reach(text.parent()["btn_buy"])) {
                    player.tap(text.parent()["btn_buy"]);
                    player.tap("btn_confirm");
                    player.wait(0.3f);
                    return;
                }
            }
            const Object shelf = player.find("Offers");
            player.drag(shelf, shelf.bounds().centre() - Vec2(700, 0));
            player.wait(1);
        }
        throw std::runtime_error(fmt::format("the shop shows no offer {}", offer));
    }

    /// Lets the team editor choose the strongest cards, then raises each for runes while they last.
    void improve_deck() {
        player.tap("btn_team");
        player.wait_for_scene("TeamEditor");
        read_pages();
        player.tap("btn_auto");
        player.tap("btn_yes");
        player.wait(1);
        for (int slot = 1; slot <= 16; ++slot) {
            player.hold(player.find(fmt::format("pnl_player_{}", slot)), 1.2f);
            player.wait_for_scene("PlayerEditor");
            read_pages();
            player.tap("_player_upgradeButton");
            while (player.sees("Button_LevelUpUse") &&
                   user().Rune >= std::stoi(player.text_of("_upgrade/Text_Price"))) {
                player.tap("Button_LevelUpUse");
                player.wait(0.5f);
            }
            player.tap("_upgrade/btn_close");
            player.tap("btn_back");
            player.wait_for_scene("TeamEditor");
        }
        player.tap("btn_auto");
        player.tap("btn_yes");
        back_to_hub();
    }

    /// The bag's cell of an item, or nothing when it holds none.
    Object item_cell(int item) {
        for (const Object& text : player.find_all("txt_itemname")) {
            if (text.text() == tr(content().items.at(item).title)) {
                return text.parent();
            }
        }
        return {};
    }

    /// Uses an item from the bag; a pack is opened and looked at.
    void use_item(int item) {
        player.tap(item_cell(item));
        player.tap("btnActivate");
        player.wait(0.5f);
        if (world().scene_name() != "Inventar" || scenes().switching()) {
            player.wait_for_scene("PlayerPull");
            player.wait(3);
            player.tap("btn_leave");
            player.wait_for_scene("Inventar");
        }
    }

    /// Opens the packs that level-ups gave and the fragments that add up to one.
    void open_packs_from_the_bag(bool needs_energy) {
        player.tap("btn_items");
        player.wait_for_scene("Inventar");
        for (bool opened = true; opened;) {
            opened = false;
            for (const int item : packs_in_the_bag) {
                if (user().item_count(item) >= content().items.at(item).takes) {
                    use_item(item);
                    opened = true;
                }
            }
        }
        if (needs_energy && user().item_count(energy_cell) > 0) {
            const int energy = user().Battery;
            use_item(energy_cell);
            // The server may have refilled more than the clock on the device has counted yet.
            EXPECT_GE(user().Battery, energy + 50);
            ++cells_used_;
        }
        back_to_hub();
    }

    /// Collects what the inbox holds, such as the welcome gift.
    void collect_messages() {
        if (!player.sees("_mark_present")) {
            return;
        }
        player.tap("btn_messages");
        const RecyclingList& messages = player.wait_for("ScrollerPresents").get<RecyclingList>();
        for (int row = 0; messages.cell_at(row); ++row) {
            player.tap(messages.cell_at(row));
            if (player.sees("m_activate")) {
                player.tap("m_activate");
                player.wait_for("theMessageCheckmarkIcon");
            }
        }
        player.tap("canvas_message/btn_close");
        EXPECT_FALSE(player.sees("_mark_present"));
    }

    /// Collects every finished task on the three pages.
    void collect_tasks() {
        if (!player.sees("_mark_task")) {
            return;
        }
        player.tap("btn_tasks");
        player.wait_for_scene("TaskMissions");
        for (const char* page : {"dailyTask", "freeTask", "timeeventTask"}) {
            player.tap(page);
            player.wait(0.5f);
            while (player.sees("taskFinishButton")) {
                const size_t finished = player.find_all("taskFinishButton").size();
                player.tap("taskFinishButton");
                player.wait_until("the reward",
                                  [&] { return player.find_all("taskFinishButton").size() < finished; });
            }
        }
        back_to_hub();
    }

    void spend_winnings(bool needs_energy = false) {
        back_to_hub();
        collect_messages();
        collect_tasks();
        buy_packs();
        open_packs_from_the_bag(needs_energy);
        improve_deck();
    }

    /// Plays on until `done` holds, spending between battles.
    void play_story_until(const std::function<bool()>& done) {
        open_story();
        while (!done()) {
            if (!play_next_mission()) {
                if (short_of_energy_ && user().item_count(energy_cell) == 0) {
                    FAIL() << "out of energy at level " << level();
                }
                spend_winnings(short_of_energy_);
                open_story();
                continue;
            }
            if (user().Gold >= 1000) {
                spend_winnings();
                open_story();
            }
        }
    }

    Player player;
    BattleDriver battle{player};
    int cells_used_ = 0;
    bool short_of_energy_ = false;
    support::UtcTime started_;
};

TEST_F(NewPlayer, ReachesLevelEightWithoutWaitingForEnergy) {
    start_fresh();
    play_story_until([&] { return level() >= 8; });
    EXPECT_EQ(player.account().level, 8);
    EXPECT_EQ(cells_used_, 0);
    player.shot("level-8");
}

TEST_F(NewPlayer, FinishesTheMainStoryOnNormal) {
    start_fresh();
    const auto story_won = [&] {
        return std::ranges::all_of(content().story.missions, [&](const tables::StoryMission& mission) {
            return won_on_normal(mission.id);
        });
    };
    play_story_until(story_won);
    // Within the first evening, energy cells included.
    EXPECT_LT(player.now() - started_, std::chrono::minutes(90));
    EXPECT_LE(cells_used_, 1);
    player.shot("finished");
}

} // namespace
