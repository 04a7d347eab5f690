// What a card shows where the tables or a battle reply are unlike the usual: the lobby's deck, the catalogue's
// sale values and the piece panel's passive and skill names.

#include <regex>

#include "client/widgets/card_tile.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/bundles.h"

using namespace journey;

namespace {

/// The card with that level changed by `edit`.
void edit_level(int card_id, int level, const std::function<void(tables::GameStart_Carddata_Upgrade&)>& edit) {
    tables::GameStart_Carddata_Info card = user().content.cards.at(card_id);
    tables::GameStart_Carddata_Upgrade upgrade = card.upgrades.at(level);
    edit(upgrade);
    card.upgrades.put(level, upgrade);
    user().content.cards.put(card_id, card);
}

/// The lobby writes the health of the level that the table writes as the slot's, as the table writes it, and
/// leaves the scene's text for a level that it lacks or writes otherwise.
TEST(CardFaces, TheLobbyShowsTheHealthOfTheTablesOwnLevelTextOrNone) {
    Player player;
    player.with_account([](server::Account& account) { account.level = 8; });
    std::string written;
    player.start_at("Online", [&] {
        protocol::Team& slots = user().Teams.at(user().Team_selected - 1).Team;
        ASSERT_TRUE(slots[1].card_id != slots[2].card_id && slots[1].card_id != slots[3].card_id &&
                    slots[2].card_id != slots[3].card_id);
        slots[1].card_lvl = 99;
        edit_level(slots[2].card_id, slots[2].card_lvl, [&](tables::GameStart_Carddata_Upgrade& upgrade) {
            upgrade.health_text = written = fmt::format("0{}", upgrade.health);
        });
        edit_level(slots[3].card_id, slots[3].card_lvl,
                   [](tables::GameStart_Carddata_Upgrade& upgrade) { upgrade.plain_level = false; });
    });
    player.shot();
    const auto health = [&](int slot) { return player.text_of(fmt::format("pnl_player_{}/txt_player_life", slot)); };
    EXPECT_EQ(health(1), "");
    EXPECT_EQ(health(2), written);
    EXPECT_EQ(health(3), "");
    EXPECT_NE(health(4), "");
}

/// Every tile of the catalogue shows what the levels table pays for its card at the top level.
TEST(CardFaces, TheCatalogueShowsTheSaleOfEachCardsTopLevel) {
    Player player;
    player.start_at("PlayerDatabase", [] {
        user().User_language = "de";
        const GameStart_Carddata_Info& card = user().content.cards.at(5);
        tables::GameStart_Carddata_Sale& rarity = user().content.levels.dic_sale.at(card.rarity);
        tables::GameStart_Carddata_SaleInfo top = rarity.dic_lvlsale.at(card.top_level());
        top.sale = 4321;
        rarity.dic_lvlsale.put(card.top_level(), top);
    });
    player.shot();
    const RecyclingList& list = player.wait_for("scroller").get<RecyclingList>();
    int shown = 0;
    for (Object cell; (cell = list.cell_at(shown)); ++shown) {
        const CardFace& face = cell.get<CardTile>().face();
        ASSERT_TRUE(cell.find("Sale").active());
        const int sale = face.card_id == 5 ? 4321 : cards().prices(face.card().rarity, face.level).sale;
        EXPECT_EQ(cell.find("pnl_player_sell").text(), std::to_string(sale)) << face.card_id;
        EXPECT_EQ(face.level, face.card().top_level());
    }
    EXPECT_GE(shown, 6);
    EXPECT_EQ(list.cell_at(4).get<CardTile>().face().card_id, 5);
}

/// A piece of several passives shows the first of them, with its value; a piece of the opposing ids wears the
/// dark kind icon, whichever side it plays for.
TEST(CardFaces, APiecesPanelShowsItsFirstPassiveAndItsSidesKindIcon) {
    Player player;
    BattleDriver battle(player);
    battle.resume(0, BattleDriver::arm_for_a_duel);
    battle.tap_square({2, 5});
    player.shot();
    EXPECT_EQ(player.text_of("_PlayerInfo/pnl_Player_PASSIV_Info/Value"), "3");
    EXPECT_EQ(player.text_of("_PlayerInfo/pnl_Player_PASSIV_Info/Name"), get_skillname_from_xml_for_skill("leech"));

    CardTile& tile = player.find("_PlayerInfo/Card").get<CardTile>();
    for (const int id : {4, 104}) {
        const protocol::Player& piece = battle.board().piece(id);
        tile.set_player(CardFace::of(piece, id));
        EXPECT_EQ(tile.object()["img_player_card_typ"].get<Image>().picture.name(),
                  fmt::format("{}{}", id > 100 ? "sB" : "sW", piece.CARD_TYPE));
    }
}

/// A served skills table may name its pages in small letters only: the piece panel still names the skills, the
/// passive and the effects that a battle reply spells with a capital.
TEST(CardFaces, APiecesPanelNamesItsSkillsByTheirTypesInSmallLetters) {
    Player player;
    player.with_account();
    serve_table(player, "skills_language",
                std::regex_replace(own_table("skills_language"), std::regex("<name>[A-Z][^<]*</name>"), ""));
    BattleDriver battle(player);
    battle.resume(0, [](server::BattleRecord& record) {
        BattleDriver::arm_for_a_duel(record);
        record.player.soldiers[12].skills = {{rules::SkillType::Bomb, rules::Kind::Queen, 10, 2}};
    });
    ASSERT_EQ(get_skillname_from_xml_for_skill("Leech"), "");
    battle.tap_square({2, 5});
    player.shot();
    const protocol::Player& piece = battle.board().piece(13);
    ASSERT_EQ(piece.CARD_Skills.at(0).SKILL_TYP, "Bomb");
    ASSERT_EQ(piece.CARD_PASSIV.at(0).PASSIV_TYPE, "Leech");
    EXPECT_EQ(player.text_of("_PlayerInfo/pnl_Player_ATT_1_Info/Name"), get_skillname_from_xml_for_skill("bomb"));
    EXPECT_EQ(player.text_of("_PlayerInfo/pnl_Player_PASSIV_Info/Name"), get_skillname_from_xml_for_skill("leech"));
    EXPECT_NE(get_skillname_from_xml_for_skill("leech"), "");
}

} // namespace
