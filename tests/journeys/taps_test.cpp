#include <gmock/gmock.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

/// A tap at the middle of what the player sees, at once: unlike `Player::tap`, it waits for nothing.
void tap_now(Player& player, const std::string& name) {
    player.tap_at(player.wait_for(name).bounds().centre());
}

/// In the shop, with the diamonds for it, buys a hero pack and turns its cards at once.
void open_a_hero_pack(Player& player) {
    constexpr int hero_pack = 2;
    player.wait_for_scene("Laden");
    for (const Object& name : player.find_all("txt_BoxName")) {
        if (name.text() == tr(content().shop.at(hero_pack).des)) {
            player.tap(name.parent()["btn_buy"]);
        }
    }
    player.tap("btn_confirm");
    player.wait_for_scene("PlayerPull");
    player.tap("fastButton");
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
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 100; });
    player.start_at("Laden");
    open_a_hero_pack(player);
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
    tap_now(player, "Header/btn_back");
    player.wait_for_scene("MainScreen");
}

TEST(Taps, TheShopTakesATapWhereTheOpeningWallHasAlreadyGone) {
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 100; });
    player.start_at("Laden");
    // Buys a pack, turns its cards and goes back to the shop: it has just started, with the wall closed.
    const auto back_from_a_pack = [&] {
        open_a_hero_pack(player);
        player.tap("btn_leave");
        player.wait_until("the shop", [] { return world().scene_name() == "Laden"; });
    };

    // The two halves of the wall part from the middle: at once they still hide the way back, and keep the tap
    // from it; a tenth of a second on they have left the tabs free, and a quarter of a second on the corners.
    back_from_a_pack();
    tap_now(player, "Header/btn_back");
    player.wait(1);
    EXPECT_EQ(world().scene_name(), "Laden");

    back_from_a_pack();
    player.wait(0.1f);
    tap_now(player, "TapTitel_Premium_small");
    EXPECT_TRUE(player.find("TabPage_PremiumCurrenzy"));
    EXPECT_FALSE(scripts().get<Common_SceneSwitchWall>().is_open());
    tap_now(player, "Header/btn_back");
    player.wait_for_scene("MainScreen");
}

TEST(Taps, PressingTheNewCardsBackTwiceTakesNothingInTheShopInEveryWindowShape) {
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        player.window_size = window;
        player.with_account([](server::Account& account) { account.diamonds = 100; });
        player.start_at("Laden");
        open_a_hero_pack(player);
        // The pointer rests where the way back was, and a second press there, once the shop shows, takes
        // nothing: not another tab, nor an offer.
        const Rect back = player.wait_for("btn_leave").bounds();
        player.tap("btn_leave");
        player.wait_for_scene("Laden");
        for (const Vec2 corner : {back.min, back.max, Vec2(back.min.x, back.max.y), Vec2(back.max.x, back.min.y)}) {
            const Vec2 point = back.centre() + (corner - back.centre()) * 0.9f;
            const std::vector<Object> under = world().hit_test(point);
            // The tabs answer a press on their own, without a control.
            EXPECT_TRUE(under.empty() || (!control_of(under.front()) && under.front().tag() != "ShopTab"))
                << under.front().path();
        }
    }
}

TEST(Taps, TheLastLetterOfANameStaysInItsFieldWhenAClickIntoTheNextFollowsWithinTheFrame) {
    using enum InputEvent::Kind;
    Player player;
    player.start_at_hub();
    player.tap("btn_clan");
    player.wait_for_scene("Clan");
    player.tap("btn_found");
    player.type("inputClanName", "Moon Pawn");
    const Vec2 description = player.find("inputClanDesc").bounds().centre();
    player.send({{.kind = text, .text = "s"},
                 {.kind = press, .position = description},
                 {.kind = release, .position = description},
                 {.kind = text, .text = "Newcomers welcome"},
                 {.kind = key, .key = Key::backspace}});
    EXPECT_EQ(player.find("inputClanName").get<TextField>().value, "Moon Pawns");
    EXPECT_EQ(player.find("inputClanDesc").get<TextField>().value, "Newcomers welcom");
}
