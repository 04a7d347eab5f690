// Under the banner that ends a battle, the board stands still: only the banner and its confetti move, and a
// player who only looks at it keeps the machine cool.

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

/// The place and size in which every piece and commander that breathes stands in this frame.
std::vector<std::pair<Vec3, Vec3>> breathing_poses() {
    std::vector<std::pair<Vec3, Vec3>> poses;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        if (const engine::Animator* animator = object.find_component<engine::Animator>().get();
            animator && animator->controller.name().ends_with("_Card_idle") && object.active()) {
            poses.emplace_back(object.node().pose.offset, object.node().pose.scale);
        }
        for (const Object& child : object.children()) {
            self(self, child);
        }
    };
    for (const Object& root : world().roots()) {
        visit(visit, root);
    }
    return poses;
}

/// Whether all that breathes keeps its pose over `seconds`.
bool holds_still(Player& player, float seconds) {
    const auto before = breathing_poses();
    player.wait(seconds);
    return breathing_poses() == before;
}

} // namespace

TEST(EndBanner, PiecesAndCommandersHoldTheirBreathUnderTheVictoryAndTheDefeatOnEitherBoard) {
    const struct {
        const char* scene;
        int mode;
        bool win;
    } cases[] = {{"Tavrinel3D", 0, true}, {"Tavrinel3D", 0, false}, {"Tavrinel", 1, true}, {"Tavrinel", 1, false}};
    for (const auto& end : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", end.scene, end.win ? "victory" : "defeat"));
        Player player;
        player.options.battle_scene = end.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.start_mission(101, end.mode);
        ASSERT_FALSE(breathing_poses().empty());
        EXPECT_FALSE(holds_still(player, 1.3f)) << "the board breathes while the battle goes on";
        if (end.win) {
            player.tap("autoplayButton_on");
            player.wait_for("anim_victory", 3000);
        } else {
            player.tap("btn_quit");
            player.tap("btn_yes");
            player.wait_for("anim_lose");
        }
        EXPECT_TRUE(holds_still(player, 1.3f));
        player.wait_for("TouchBlockEnd", 10);
        EXPECT_TRUE(holds_still(player, 1.3f));
        EXPECT_FALSE(breathing_poses().empty());
    }
}
