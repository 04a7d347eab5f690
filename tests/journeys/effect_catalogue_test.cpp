/*
 * Checks the table that leads from an effect's name to its animation, and the random choice among
 * the numbered blasts. The first test compares the table with a full copy of its entries, so an
 * entry added, removed or renamed there must be changed here too. The second draws many numbers
 * and counts how often each one comes.
 */
#include <gmock/gmock.h>

#include <map>

#include "client/battle/presentation/effect_catalogue.h"
#include "journeys/harness/player.h"

using namespace journey;

namespace {

TEST(EffectCatalogue, GivesEachNameItsAnimationExactlyAndNoneOutsideTheTable) {
    const std::map<std::string_view, std::string_view> expected{
        {"Bomb", "explosion_2_00"},
        {"Bow", "ground_explosion_00"},
        {"Downgrade", "__status_effect_01__KO_000"},
        {"Energydrink", "__status_effects_04__health_000"},
        {"Energykill", "energykill"},
        {"Heal", "__status_effects_04__heart_000"},
        {"Motivation", "__status_effects_04__health_000"},
        {"Poison", "smoke02_out_00000"},
        {"Poisonhit", "__status_effect_03__poisoned_000"},
        {"Shield", "__status_effects_04__health_000"},
        {"Statusheal", "__status_effects_04__health_000"},
        {"Thunderforce", "explosion_1_00"},
        {"projectil", "dark_projectile_01"},
        {"projectil_smoke", "dark_smoke_2_single_01"},
        {"woodspikes", "long_wood_spikes_01"},
        {"firering", "flame_ring_hole_red_01"},
        {"firerwall", "flame_02_red_01"},
        {"Win", "V_skeleton-animation_0"},
        {"Lose", "L_skeleton-animation_0"},
        {"LetsGo", "G_skeleton-animation_0"},
    };
    // Equal sizes, together with the lookups below, also rule out an entry that is not expected
    // here.
    EXPECT_EQ(client::effect_table().size(), expected.size());
    for (const auto& [effect, controller] : expected) {
        EXPECT_EQ(client::effect_controller_name(effect), controller) << effect;
    }
    // Names match exactly: "shield" differs from "Shield" by its case alone, "Bomb " from "Bomb"
    // by a blank.
    for (const std::string_view unknown : {"Punch", "shield", "", "Bomb ", "hit"}) {
        EXPECT_EQ(client::effect_controller_name(unknown), std::nullopt) << unknown;
    }
}

TEST(EffectCatalogue, DrawsEveryBlastFromOneToThirtyFiveAsOftenAsTheOthers) {
    Player player;
    player.start_at_hub();
    constexpr int rounds = 700;
    std::map<int, int> drawn;
    for (int i = 0; i < rounds * client::blast_count; ++i) {
        ++drawn[client::random_blast_number()];
    }
    // The map is sorted, so 35 different numbers with 1 as the least and 35 as the greatest leave
    // no gap.
    ASSERT_EQ(drawn.size(), 35u);
    EXPECT_EQ(drawn.begin()->first, 1);
    EXPECT_EQ(drawn.rbegin()->first, 35);
    for (const auto& [number, count] : drawn) {
        // Each number may come 560 to 840 times. Chance alone strays by about 26 from 700, so an
        // even draw practically never fails.
        EXPECT_NEAR(count, rounds, rounds / 5) << number;
    }
    EXPECT_THAT(client::random_blast_name(), ::testing::MatchesRegex("Explosion([1-9]|[12][0-9]|3[0-5])_0"));
}

} // namespace
