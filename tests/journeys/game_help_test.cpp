#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/scene/game_help.h"
#include "journeys/harness/battle_driver.h"
#include "support/text.h"
#include "tables/texts.h"

using namespace journey;

/// A piece's skill whose name the help does not know opens the first skill page, with the piece's reach and
/// value.
TEST(GameHelp, ASkillWithoutAPageOpensTheFirstWithThePiecesValues) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    GameHelp& help = scripts().get<GameHelp>();
    help.setGameInfoViewWithValues(help.set_couter_to_Skill("nonsense"), "skill", "Queen", 7);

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

/// The pages of a help table bear the types in lower case. A piece's skill and passive open their own pages,
/// in both battle scenes, by the type lower-cased, while a page bearing the card's own spelling is passed by.
TEST(GameHelp, APiecesSkillAndPassiveOpenThePagesOfTheirTypesInLowerCase) {
    using enum rules::SkillType;
    for (const char* scene : {"Tavrinel3D", "Tavrinel"}) {
        SCOPED_TRACE(scene);
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(1, [](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{Bow, rules::Kind::Bishops, 6, 9},
                                                 {Bomb, rules::Kind::Rook, 8, 9}};
            record.player.soldiers[12].passives = {{rules::PassiveType::Leech, 3}};
        });
        const std::string code = user().User_language;
        const auto page = [&](const std::string& name, const std::string& title, const std::string& text) {
            return fmt::format("<page><name>{0}</name><{1}_skill>{2}</{1}_skill><{1}>{3}</{1}></page>", name,
                               code, title, text);
        };
        const tables::Document table("skills_language", "<skill>" + page("Bomb", "Capital", "Wrong") +
                                                            page("bow", "Arrow", "{X}") +
                                                            page("bomb", "Blast", "{X} on {Y}") +
                                                            page("leech", "Drain", "+{X}") + "</skill>");
        user().content.skills_language = tables::read_skill_texts(table.root());

        battle.tap_square({2, 5});
        const struct {
            const char* row;
            std::string title, text, place;
        } cases[] = {
            {"pnl_Player_ATT_2_Info", "Blast", "8 on " + get_desc_from_xml_for_figure("Rook"), "3/4"},
            {"pnl_Player_ATT_1_Info", "Arrow", "6", "2/4"},
            {"pnl_Player_PASSIV_Info", "Drain", "+3", "4/4"},
        };
        for (const auto& [row, title, text, place] : cases) {
            player.tap(std::string("_PlayerInfo/") + row);
            EXPECT_EQ(player.text_of("txt_tutorial_title"), title) << row;
            EXPECT_EQ(player.text_of("txt_tutorial"), text) << row;
            EXPECT_EQ(player.text_of("txt_tutorial_page"), place) << row;
            if (row != cases[2].row) {
                player.tap("GameTutorialHelp/btn_close");
            }
        }
        player.shot(std::string("passive-page-") + scene);
        // The skill tab goes on from the page that was browsed last, not from the piece's.
        player.tap("tap_skill");
        EXPECT_EQ(player.text_of("txt_tutorial_page"), "1/4");
    }
}
