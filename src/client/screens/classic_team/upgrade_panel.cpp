#include "client/screens/classic_team/upgrade_panel.h"

#include "client/screens/classic_team/team_edit.h"
#include "rules/card_levels.h"

namespace client {

namespace {

constexpr float confirmation_fade_time = 0.5f;
constexpr Color in_the_red = Color::rgb(0xFF5D6C);

} // namespace

void UpgradePlayer_Handler::f_load_upgrade_player_Details(const CardFace& pressed) {
    shown_ = pressed;
    const CardFace& own = shown_;
    // The unit's level is looked up by its text; a table that writes it otherwise shows level 0.
    const GameStart_Carddata_Info* card = cards().Dic_cards().find(own.card_id);
    const bool found = card && !own.level_unwritten && card->written_level(own.level);
    current_aktiv_lvl = found ? own.level : 0;
    // The price is what the levels table writes for the card's rarity at the level on show, wherever the tier
    // stands: the server decides what runes can buy. Only a level without a price, or without a row written
    // as its rarity and level are, or one whose cost is empty, reads "MAX", and the button then clicks and opens
    // nothing.
    const tables::GameStart_Carddata_SaleInfo& row = written_prices(own.card().rarity, current_aktiv_lvl);
    fusion_or_max = !row.priced;
    price_ = row.cost;
    // The button shows the cost as the table writes it, and the confirmation takes that text over.
    Upgrade["btn_aufwerten"]["Text"].set_text(fusion_or_max ? "MAX" : row.cost_text);
    Upgrade["l_upgrade_button"].set_active(!fusion_or_max);
    Upgrade["Needs_Fusion"].set_active(found && fusion_or_max &&
                                       rules::level_state(current_aktiv_lvl, own.card().rarity) ==
                                           rules::LevelState::FusionNeeded);
    CanvasUpgrade["txt_desc"].set_text(tr(own.card().desc));
    if (found) {
        show_level(current_aktiv_lvl, TableTexts::all);
    } else {
        show_no_level();
    }
    Upgrade.show();
    CanvasUpgrade.show();
}

void UpgradePlayer_Handler::show_level(int level, TableTexts texts) {
    current_selected_lvl = level;
    CardFace face = CardFace::of(shown_.card_id, level);
    face.texts = texts;
    Upgrade_Card->load_PlayerCard(face);
    Upgrade_Card->show_skills(false);
    fill_skill_block(Upgrade, face, CostText::as_loss);
    name_with_value(face);
    Upgrade["txt_level"].set_text(fmt::format("Stufe: {}", level));
    CanvasUpgrade["btn_left"].get<Button>().set_enabled(level > 1);
    CanvasUpgrade["btn_right"].get<Button>().set_enabled(level < face.card().top_level());
}

void UpgradePlayer_Handler::f_show_next_Step() {
    show_level(current_selected_lvl + 1, TableTexts::skills_and_passive);
    // Going up, the reach icons are looked up with a capital first letter ("rook" finds "RookW"); the full fill
    // and going down take the name as the table writes it.
    const CardFace face = CardFace::of(shown_.card_id, current_selected_lvl);
    const Object lines = Upgrade_Card->object().find("pnl_skills");
    for (size_t i = 0; i < std::min<size_t>(face.skills.size(), 3); ++i) {
        const std::string name = support::FirstLetterToUpper(face.skills[i].direction + "W");
        const Picture reach = bundles().SkillIconsLoad(name);
        Upgrade[fmt::format("pnl_Player_ATT_{}_Info", i + 1)]["EffectDirection"].set_picture(reach);
        if (lines) {
            lines[fmt::format("skill_{}", i + 1)]["img_direction"].set_picture(reach);
        }
    }
}

void UpgradePlayer_Handler::show_no_level() const {
    // The table has no level written as the unit's: level 0, without values, and the arrows go on from the
    // level that was on show before.
    const CardFace face{.card_id = shown_.card_id, .level = 0, .kind = shown_.kind};
    Upgrade_Card->load_PlayerCard(face);
    Upgrade_Card->show_skills(false);
    fill_skill_block(Upgrade, face, CostText::as_loss);
    Upgrade["txt_level"].set_text("Stufe: 0");
    CanvasUpgrade["btn_left"].get<Button>().set_enabled(current_selected_lvl > 1);
    CanvasUpgrade["btn_right"].get<Button>().set_enabled(current_selected_lvl < face.card().top_level());
}

void UpgradePlayer_Handler::name_with_value(const CardFace& face) const {
    // The text part names each skill and the passive with its value: "Shield: 13".
    const auto name = [](const Object& row, const std::string& type, const std::string& value) {
        row["Name"].set_text(fmt::format("{}: {}", get_skillname_from_xml_for_skill(type), value));
        row["Value"].hide();
    };
    for (size_t i = 0; i < std::min<size_t>(face.skills.size(), 3); ++i) {
        name(Upgrade[fmt::format("pnl_Player_ATT_{}_Info", i + 1)], face.skills[i].type,
             face.shown_attack(face.skills[i]));
    }
    if (!face.passives.empty()) {
        name(Upgrade["pnl_Player_PASSIV_Info"], face.passives.back().type,
             face.shown_value(face.passives.back()));
    }
}

void UpgradePlayer_Handler::f_set_FROM_TO() const {
    if (fusion_or_max) {
        return;
    }
    // The text part closes behind the confirmation; only a purchase opens it again.
    Upgrade.hide();
    // The price on the button, and the unit's own level and the next one, whatever level is on show.
    PriceInfo["txt_from"].set_text(user().Rune);
    PriceInfo["txt_price"].set_text(Upgrade["btn_aufwerten"]["Text"].text());
    PriceInfo["txt_to"].set_text(user().Rune - price_);
    PriceInfo["txt_to"].set_color(user().Rune < price_ ? in_the_red : Color());
    // The values as numbers, the skills and passive as the table writes them.
    for (const auto& [view, level] :
         {std::pair{Upgrade_From, current_aktiv_lvl}, {Upgrade_To, current_aktiv_lvl + 1}}) {
        CardFace face = CardFace::of(shown_.card_id, level);
        face.texts = TableTexts::skills_and_passive;
        view->load_PlayerCard(std::move(face));
    }
    Upgrade_From_To["Answered"].hide();
    Upgrade_From_To.show();
}

Routine UpgradePlayer_Handler::f_buyLvl() {
    Upgrade_From_To["Answered"].show();
    Upgrade_From_To.trigger("close");
    co_await wait_seconds(confirmation_fade_time);
    Upgrade_From_To.hide();

    const std::string link = fill(ApiLinks::UpgradeCard, {{"INCardID", shown_.unit_id}});
    const Reply reply = co_await ask_server(link);
    // The purchase costs runes and raises a card, in the list and on the deck.
    if (accept(reply, holding::runes | holding::cards)) {
        take_active_slots(reply);
        play_sound("runtime_assets/playerupgrade");
        upgradeAnimation.instantiate(Upgrade_Card->object());
        // The tile or row now reads the level after the unit's own, and the details show it.
        const CardFace raised = sibling<TeamEdit>().raise_unit(shown_, current_aktiv_lvl + 1);
        sibling<TeamEdit>().show_balance();
        f_load_upgrade_player_Details(raised);
    }
}

ENGINE_COMPONENT(UpgradePlayer_Handler, CanvasUpgrade, Upgrade, Upgrade_From_To, PriceInfo, Upgrade_Card,
                 Upgrade_From, Upgrade_To, upgradeAnimation, close_upgrade, f_show_next_Step,
                 f_show_last_Step, f_set_FROM_TO, f_buyLvl);

} // namespace client
