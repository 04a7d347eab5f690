#include <gtest/gtest.h>

#include "client/screens/classic_team/team_edit.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "support/build_info.h"
#include "tables/tables.h"

using namespace journey;

namespace {

constexpr int kept_card = 24;

/// The classic team screen with a cards table as the server or a damaged bundle may bring it.
class ClassicTeamTable : public ::testing::Test, protected Player {
protected:
    ClassicTeamTable() {
        with_account([](server::Account& owner) {
            static const tables::Tables all =
                tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
            owner.deck(1).units[4] = server::give_card(owner, all, kept_card, 2).unit_id;
            owner.active_deck = 1;
        });
    }

    CardTile& tile(int slot) { return scripts().get<TeamEdit>().tile(slot); }
};

TEST_F(ClassicTeamTable, ALaterCardOfAnIdCountsAndALevelWrittenOtherwiseIsNoLevel) {
    start_at("TeamEdit", [] {
        // The card of the king's square once more, later in the table, with its level 2 written "02".
        tables::GameStart_Carddata_Info later = user().content.cards.at(kept_card);
        later.name = "Later";
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : later.upgrades) {
            upgrade.plain_level = upgrade.level != 2;
            upgrades.put(upgrade.level, upgrade);
        }
        later.upgrades = std::move(upgrades);
        user().content.cards.put(kept_card, later);
    });
    EXPECT_EQ(tile(5).face().card().name, "Later");
    EXPECT_EQ(tile(5).face().attack, 0) << "level 2 is not the level \"02\"";
    EXPECT_TRUE(tile(5).face().skills.empty());
    // Its tile shows neither values nor level: the scene gives those texts empty.
    for (const char* text : {"txt_player_att", "txt_player_life", "txt_player_eng", "txt_player_lvl"}) {
        EXPECT_EQ(tile(5).object()[text].text(), "") << text;
    }
    shot("level-written-otherwise");

    hold(tile(1).object(), 1.2f);
    const std::string own_level = text_of("Upgrade/txt_level");
    tap("CanvasUpgrade/btn_close");
    hold(tile(5).object(), 1.2f);
    EXPECT_EQ(text_of("Upgrade/txt_level"), "Stufe: 0");
    EXPECT_EQ(text_of("Upgrade_Card/txt_level"), tr(1020) + " 0");
    for (const char* flash : {"top", "bottom", "left", "right", "player"}) {
        EXPECT_FALSE(sees(fmt::format("Upgrade_Card/Flash_{}", flash))) << flash;
    }
    EXPECT_EQ(text_of("btn_aufwerten/Text"), "MAX") << "level 0 has no price";
    EXPECT_FALSE(sees("Needs_Fusion")) << "nor does it lead to a fusion";
    shot("no-level");
    // The arrows go on from the level that was on show before.
    tap("btn_right");
    EXPECT_EQ(text_of("Upgrade/txt_level"), fmt::format("Stufe: {}", std::stoi(own_level.substr(7)) + 1));
}

} // namespace
