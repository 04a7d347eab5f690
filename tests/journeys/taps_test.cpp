#include <gmock/gmock.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

/// A tap at the middle of what the player sees, at once: unlike `Player::tap`, it waits for nothing.
void tap_now(Player& player, const std::string& name) {
    player.tap_at(player.wait_for(name).bounds().centre());
}

} // namespace

TEST(Taps, WhatLiesBelowAClosedMessageTakesTheNextTapAtOnce) {
    Player player;
    player.launch();
    player.type("InputField_PlayerName", "Newcomer");
    player.tap("btn_create");
    player.tap("Messagebox/btn_ok");
    EXPECT_FALSE(player.sees("Messagebox"));
    tap_now(player, "Toggle_gdpr");
    EXPECT_TRUE(player.find("Toggle_gdpr").get<Toggle>().on);

    player.tap("btn_create");
    player.tap("Messagebox/btn_ok");
    tap_now(player, "Toggle_tos");
    EXPECT_TRUE(player.find("Toggle_tos").get<Toggle>().on);
}

TEST(Taps, TheShopsBackButtonWorksAsSoonAsTheShopIsBackFromThePack) {
    constexpr int hero_pack = 2;
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 100; });
    player.start_at("Laden");
    for (const Object& name : player.find_all("txt_BoxName")) {
        if (name.text() == tr(content().shop.at(hero_pack).des)) {
            player.tap(name.parent()["btn_buy"]);
        }
    }
    player.tap("btn_confirm");
    player.wait_for_scene("PlayerPull");
    player.tap("fastButton");
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
    tap_now(player, "Header/btn_back");
    player.wait_for_scene("MainScreen");
}
