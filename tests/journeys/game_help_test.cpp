#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/scene/game_help.h"
#include "journeys/harness/battle_driver.h"
#include "support/text.h"

using namespace journey;

/// A piece's skill whose name the help does not know opens the first skill page, with the piece's reach and
/// value.
TEST(GameHelp, ASkillWithoutAPageOpensTheFirstWithThePiecesValues) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    scripts().get<GameHelp>().setGameInfoViewWithValues("Nonsense", "Queen", 7);

    const tables::SkillTexts& skills = content().skills_language;
    const std::string text =
        support::replace_all(tr(skills.pages.front().desc), "{Y}", get_desc_from_xml_for_figure("Queen"));
    EXPECT_EQ(player.text_of("txt_tutorial_title"), tr(skills.pages.front().title));
    EXPECT_EQ(player.text_of("txt_tutorial"), support::replace_all(text, "{X}", "7"));
    EXPECT_EQ(player.text_of("txt_tutorial_page"), fmt::format("1/{}", skills.pages.size()));
}

/// Browsed on its tab, with no piece behind it, a skill page shows its words as the table writes them.
TEST(GameHelp, TheSkillTabShowsEachPageAsWritten) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    GameHelp& help = scripts().get<GameHelp>();
    help.switchTutorial("skill");

    const tables::SkillTexts& skills = content().skills_language;
    const auto placeholder = std::ranges::find_if(skills.pages, [](const tables::SkillText& page) {
        return tr(page.desc).find("{X}") != std::string::npos;
    });
    ASSERT_NE(placeholder, skills.pages.end());
    const auto index = static_cast<int>(placeholder - skills.pages.begin());
    for (int page = 0; page < index; ++page) {
        help.right_step_tutorial_game();
    }
    EXPECT_EQ(player.text_of("txt_tutorial"), tr(placeholder->desc));
    player.shot("skill-tab");
    EXPECT_EQ(player.text_of("txt_tutorial_page"), fmt::format("{}/{}", index + 1, skills.pages.size()));
}
