#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "server/opponent/opponent.h"

using namespace journey;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

/// Without a card of the cards table, or with one numbered otherwise ("007" is not card 7), a piece still
/// plays: in 3D its box has no words, and no view of either scene stops a playback for it.
TEST(UnknownCards, APieceWhoseCardTheTableLacksPlaysOnInEveryView) {
    const struct {
        const char* scene;
        int mode;
    } views[] = {{"Tavrinel3D", 0}, {"Tavrinel3D", 1}, {"Tavrinel3D", 2}, {"Tavrinel", 1}, {"Tavrinel", 0}};
    for (const auto& [scene, mode] : views) {
        SCOPED_TRACE(fmt::format("{} mode {}", scene, mode));
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(mode, [](server::BattleRecord&) {});
        user().content.cards = tables::Cards();

        std::vector<std::string> words;
        player.each_frame = [&] {
            for (const char* half : {"cartoonbox/LEFT/Info", "cartoonbox/RIGHT/Info"}) {
                if (const Object info = player.find(half)) {
                    words.push_back(info.text());
                }
            }
        };
        // Two rounds, each a move and its answer, to the turn after them.
        for (int round = 0; round < 2; ++round) {
            battle.play(opponent::choose_turn(battle.state(), opponent::strength_for(6), round));
        }
        player.each_frame = {};
        EXPECT_TRUE(battle.controller().awaits_player());
        EXPECT_THAT(battle.differences(), IsEmpty());
        EXPECT_THAT(words, Each(IsEmpty()));
        if (mode == 0 && std::string_view(scene) == "Tavrinel3D") {
            EXPECT_THAT(words, Not(IsEmpty())) << "the box showed";
        }
    }
}
