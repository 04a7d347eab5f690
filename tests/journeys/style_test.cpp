/*
 * Lays the shared templates and the icons out on one sheet over the main screen and saves a
 * picture of it. The test compares nothing: the picture is there to be looked at.
 */
#include <gtest/gtest.h>

#include "engine/scene/library.h"
#include "journeys/harness/player.h"
#include "support/files.h"

using namespace journey;

/// build/shots/style.png shows the shared templates and every icon side by side.
TEST(Style, EverySharedTemplateAndIconIsOnOneSheet) {
    Player player;
    player.window_size = {1920, 1080};
    player.start_at_hub();
    // The sheet is read from the source folder and has to be in the library before its prefab is
    // asked for.
    world().assets.library().add(
        "style_sheet.xml", *support::read_file(testing::source_folder() / "tests/journeys/style_sheet.xml"));
    const Object sheet = world().assets.prefab("style_sheet").instantiate({});
    const Template icon = world().assets.prefab("style_sheet_icon");
    for (const Bundle& bundle : {world().assets.builtin(), bundles().LoadAssetBundle("skill_icons")}) {
        for (const std::string& entry : bundle.entries()) {
            const bool is_icon =
                entry.starts_with("icon_") || entry.starts_with("glyph_") || entry.starts_with("menu_");
            // The built-in bundle is filtered by name prefix, while skill_icons gives every entry.
            if (is_icon || bundle.name() == "skill_icons") {
                icon.instantiate(sheet["Icons"]).set_picture(bundle.picture(entry));
            }
        }
    }
    player.type("Name", "Stargazer");
    player.shot("style");
    // The shot's name starts with the scene's; renaming replaces the sheet of an earlier run.
    std::filesystem::rename(testing::shots_folder() / "MainScreen-style.png",
                            testing::shots_folder() / "style.png");
}
