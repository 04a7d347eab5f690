#pragma once

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

namespace journey {

/// How a new player spends between battles: on packs, runes, upgrades, the bag, the inbox and the tasks.
class Spender : public ::testing::Test {
protected:
    static constexpr int recruit_pack = 1, rune_offer = 13, energy_cell = 13;
    static constexpr int diamonds_kept = 50;
    /// Packs that level-ups give, and the fragments that open one.
    static constexpr int packs_in_the_bag[] = {1, 2, 3, 5, 6, 7};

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

    Player player;
    BattleDriver battle{player};
    int cells_used_ = 0;
};

} // namespace journey
