#include <gtest/gtest.h>

#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"

using namespace journey;

namespace {

bool in_a_deck(const protocol::Userdata& account, int unit_id) {
    for (const int number : {1, 2, 3}) {
        for (const protocol::Player& slot : account.team(number).Team) {
            if (slot.unit_id == unit_id) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

/// The sale reads the units as the account lists them: a rarity chosen takes the spare units of that rarity
/// by their own, and the count names every unit listed.
TEST(Sale, ARarityTakesTheUnitsOfItsOwnAndTheCountNamesEveryUnitListed) {
    Player player;
    int mythic_unit = 0;
    size_t listed = 0;
    player.network.edit_reply("getUserProfil", [&](protocol::RootObject& reply) {
        protocol::Userdata& account = reply.data.userdata;
        for (protocol::PlayerObj& unit : account.user_player_inventory) {
            if (!in_a_deck(account, unit.unit_id) && mythic_unit == 0) {
                unit.rarity = 5;
                mythic_unit = unit.unit_id;
            }
        }
        account.user_player_inventory.push_back(account.user_player_inventory.front());
        listed = account.user_player_inventory.size();
    });
    player.start_at("PlayerSell");
    ASSERT_NE(mythic_unit, 0);
    player.tap("Image_Rarity_5");
    player.tap("btn_include");
    player.shot("mythic");
    EXPECT_EQ(player.text_of("playerCount"), "1 / " + std::to_string(listed));
    const protocol::PlayerObj& unit = cards().Dic_invenarPlayer.at(mythic_unit);
    EXPECT_EQ(player.text_of("sellPrice"), std::to_string(cards().prices(5, unit.card_lvl).sale));
}
