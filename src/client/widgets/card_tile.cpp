/*
 * Builds the values that a card shows and writes them into tiles, rows and lines. The
 * CardFace::of() overloads gather a face from the card table, from an owned unit or from a piece
 * in battle; written_face() and listed_face() adapt one to what the table spells out.
 * CardTile::set_player() and the fill functions then only display a face. A missing card or level
 * gives an emptier face instead of an error, so the display code must cope with empty kinds,
 * skills and passives.
 */
#include "client/widgets/card_tile.h"

#include <set>

#include "rules/card_levels.h"

namespace client {

namespace {

constexpr int text_before_rarities = 1040;

void set_player_color(int level, int rarity, const Object& tile) {
    constexpr const char* frames[] = {"playercard_teamedit", "playercard_teamedit_1",
                                      "playercard_teamedit_2"};
    const Object frame = tile["pnl_player_img_card"];
    // The prestige is used as an index without a check, so it has to lie between 0 and 2 for every
    // rarity and level passed in.
    const Picture picture = bundles().Load_MenueAsset(frames[rules::get_prestige(rarity, level)]);
    frame.set_picture(picture);
    frame["Sheen"].set_picture(picture);
    frame.set_color(rarity_color(rarity));
}

void fill_row(const Object& row, const std::string& type, const std::string& value,
              const std::string& direction) {
    row["EffectType"].set_picture(skill_icon(type));
    row["Name"].set_text(get_skillname_from_xml_for_skill(type));
    row["Value"].set_text(value);
    // The description is optional in the row's template, unlike the three parts above, so it is
    // looked up with find().
    if (const Object description = row.find("Description")) {
        description.set_text(describe_skill(type, value, direction));
    }
}

} // namespace

CardFace CardFace::of(int card_id, int level) {
    const GameStart_Carddata_Info* card = cards().Dic_cards().find(card_id);
    // The kind as the table writes it ("pawns" too), which a slot compares letter for letter.
    const std::string kind = card ? card->type : std::string();
    const GameStart_Carddata_Upgrade* stats = card ? card->upgrades.find(level) : nullptr;
    if (!stats) {
        // An unknown card keeps its ids with an empty kind; a known card without this level keeps
        // its kind too. Neither has values, skills or passives.
        return {.card_id = card_id, .level = level, .kind = kind};
    }
    CardFace face{.card_id = card_id,
                  .level = level,
                  .kind = kind,
                  .attack = stats->attack,
                  .health = stats->health,
                  .energy = stats->energy,
                  .skills = stats->skills,
                  .passives = stats->passiv};
    face.attack_text = stats->attack_text;
    face.health_text = stats->health_text;
    face.energy_text = stats->energy_text;
    return face;
}

const GameStart_Carddata_Info& CardFace::card() const {
    // The shared blank card gives callers a valid reference even for an id that the table lacks.
    static const GameStart_Carddata_Info blank;
    const GameStart_Carddata_Info* found = cards().Dic_cards().find(card_id);
    return found ? *found : blank;
}

CardFace CardFace::of(const protocol::PlayerObj& unit) {
    // Values, skills and passives come from the table by card and level; the unit itself adds only
    // its id and rarity, and the sale follows from them.
    CardFace face = of(unit.card_id, unit.card_lvl);
    face.unit_id = unit.unit_id;
    face.unit_rarity = unit.rarity;
    // An owned card sells for the levels table's sale of its own rarity and level.
    const tables::GameStart_Carddata_SaleInfo* prices = cards().written_row(unit.rarity, unit.card_lvl);
    // A level without a row of its own sells for 0.
    face.sale = prices ? prices->sale : 0;
    return face;
}

CardFace CardFace::of(const protocol::Player& piece, int piece_id) {
    // A piece brings its current values with it, so the card table is not asked here. Ids from 101
    // up are the dark side: 100 is light, 101 dark.
    CardFace face{.card_id = piece.card_id,
                  .unit_id = piece.unit_id,
                  .level = piece.card_lvl,
                  .kind = piece.CARD_TYPE,
                  .dark_kind = piece_id >= 101,
                  .attack = piece.CARD_ATTACK,
                  .health = piece.CARD_HEALTH,
                  .energy = piece.CARD_ENERGY};
    face.unit_rarity = piece.rarity;
    for (const protocol::CARDSkills& skill : piece.CARD_Skills) {
        face.skills.push_back({skill.SKILL_TYP, skill.SKILL_DIRECTION, skill.SKILL_ATT, skill.SKILL_ENERGY});
    }
    // Of several passives the piece shows the first.
    if (!piece.CARD_PASSIV.empty()) {
        face.passives.push_back({piece.CARD_PASSIV.front().PASSIV_TYPE, piece.CARD_PASSIV.front().PASSIV_VALUE});
    }
    return face;
}

void CardTile::set_player(CardFace card_face) {
    // The face is stored first, because the card and all shown texts below are read from the
    // member and not from the parameter.
    face_ = std::move(card_face);
    const GameStart_Carddata_Info& card = face_.card();
    const Object tile = object();
    for (const auto& [text, value] : {std::pair{"txt_player_life", face_.shown_health()},
                                      {"txt_player_att", face_.shown_attack()},
                                      {"txt_player_eng", face_.shown_energy()},
                                      {"txt_player_lvl", std::to_string(face_.level)},
                                      {"pnl_player_sell", face_.shown_sale()}}) {
        // The scene gives these texts empty.
        tile[text].set_text(face_.level_unwritten ? std::string() : value);
    }
    // A card that the table lacks shows no pictures.
    const auto icon = [](const std::string& of, const std::string& name) {
        return of.empty() ? Picture() : bundles().SkillIconsLoad(name);
    };
    // Only the six kinds have icons: a tile of another type keeps none.
    const std::string kind_icon = tables::is_piece_kind(face_.kind) ? face_.kind : "";
    // The icon's name joins side and kind: a dark "King" uses "sBKing", a light one "sWKing". For
    // an empty kind the picture is cleared, which matters when the tile showed another card
    // before.
    tile["img_player_card_typ"].set_picture(icon(kind_icon, (face_.dark_kind ? "sB" : "sW") + face_.kind));
    tile["pnl_player_img_card background"].set_picture(
        icon(card.race, "card_back_" + support::to_lower(card.race)));
    // Checked by id, because card() would return the blank card for an unknown one and the front
    // would still be requested.
    tile["pnl_player_img_figur"].set_picture(cards().Dic_cards().contains(face_.card_id)
                                                 ? bundles().Load_Players_Front(face_.card_id)
                                                 : Picture());
    // An owned unit is framed by its own rarity.
    set_player_color(face_.level, face_.unit_id != 0 ? face_.unit_rarity : card.rarity, tile);
    if (const Object lines = tile.find("pnl_skills")) {
        fill_skill_lines(lines, face_);
    }
    // Marks and focus belong to the card shown before, so each new face starts without them;
    // callers have to set them again afterwards.
    set_marked(false);
    set_focused(false);
}

std::vector<CardFace> owned_cards() {
    std::vector<CardFace> faces;
    std::set<int> listed;
    for (const protocol::PlayerObj& unit : user().Player_inventory) {
        const auto owned = cards().Dic_invenarPlayer.find(unit.unit_id);
        // The order is that of the inventory, but the data comes from the dictionary. A unit
        // missing there is skipped, and one that the inventory names twice is listed once, since
        // insert() reports the repeat.
        if (owned != cards().Dic_invenarPlayer.end() && listed.insert(unit.unit_id).second) {
            faces.push_back(CardFace::of(owned->second));
        }
    }
    return faces;
}

CardFace written_face(int card_id, int level, TableTexts texts) {
    CardFace face = CardFace::of(card_id, level);
    const GameStart_Carddata_Info* card = cards().Dic_cards().find(card_id);
    // Meant for a level that has values in the table but is not written there itself. Its values
    // are dropped and the flag makes a tile leave its texts empty. A level that is missing
    // altogether came back without values already and does not get the flag.
    if (card && card->upgrades.contains(level) && !card->written_level(level)) {
        face = {.card_id = card_id, .level = level, .kind = face.kind, .level_unwritten = true};
    }
    face.texts = texts;
    return face;
}

CardFace listed_face(const CardFace& owned, TableTexts texts) {
    CardFace row = written_face(owned.card_id, owned.level, texts);
    // A row knows only the six kinds as they are spelled; any other type is no kind.
    if (!tables::is_piece_kind(row.kind)) {
        row.kind.clear();
    }
    // The row names the unit's level, without the values that the table writes for no such level.
    row.level_unwritten = false;
    row.unit_id = owned.unit_id;
    // Unlike a face made from the unit, a list row takes the table's rarity, and the sale below is
    // looked up by that rarity too.
    row.unit_rarity = row.card().rarity;
    const tables::GameStart_Carddata_SaleInfo* prices = cards().written_row(row.unit_rarity, row.level);
    row.sale = prices ? prices->sale : 0;
    return row;
}

Color rarity_color(int rarity) {
    constexpr Color tints[] = {{0.5f, 0.5f, 0.5f},
                               Color::rgb(0x00A000),
                               Color::rgb(0x0064FF),
                               Color::rgb(0xFF00FF),
                               Color::rgb(0xFFEB04)};
    // Rarities count from 1 and the tints from 0, so rarity 1 is the grey and 5 the yellow. The
    // check guards the index; any other number gets the default color.
    return rules::is_rarity(rarity) ? tints[rarity - 1] : Color();
}

std::string rarity_text(int rarity) {
    // The texts follow one another after the base: rarity 1 is text 1041, rarity 5 is 1045.
    return rules::is_rarity(rarity) ? tr(text_before_rarities + rarity) : "";
}

void fill_skill_block(const Object& block, const CardFace& face, CostText cost) {
    for (size_t i = 0; i < 3; ++i) {
        const Object row = block[fmt::format("pnl_Player_ATT_{}_Info", i + 1)];
        // The block has three rows: further skills are not shown, and rows without a skill are
        // switched off. The check that follows keeps face.skills[i] within its bounds.
        row.set_active(i < face.skills.size());
        if (row.active()) {
            const auto& skill = face.skills[i];
            fill_row(row, skill.type, face.shown_attack(skill), skill.direction);
            row["EffectDirection"].set_picture(bundles().SkillIconsLoad(skill.direction + "W"));
            // A cost that the table writes as it is shows with a minus before it ("-03").
            const std::string ecost = face.shown_ecost(skill);
            // Three forms of the cost: plain shows the text unchanged, a face that uses the
            // table's texts for skills puts a minus before it, and any other face negates the
            // number, so that 3 becomes "-3".
            row["Energy"].set_text(cost == CostText::plain ? ecost
                                   : face.texts >= TableTexts::skills_and_passive
                                       ? "-" + ecost
                                       : std::to_string(-skill.ecost));
        }
    }
    const Object row = block["pnl_Player_PASSIV_Info"];
    row.set_active(!face.passives.empty());
    if (row.active()) {
        // The last passive is shown, as in fill_skill_lines(). A passive has no direction, so an
        // empty one is passed on.
        fill_row(row, face.passives.back().type, face.shown_value(face.passives.back()), "");
    }
}

void fill_skill_lines(const Object& lines, const CardFace& face) {
    for (size_t i = 0; i < 3; ++i) {
        const Object line = lines[fmt::format("skill_{}", i + 1)];
        // The compact counterpart of the block above, with the same limit of three skills; it
        // shows icons and values without names, and the cost without a minus added.
        line.set_active(i < face.skills.size());
        if (line.active()) {
            const auto& skill = face.skills[i];
            line["img_skill"].set_picture(skill_icon(skill.type));
            line["img_direction"].set_picture(bundles().SkillIconsLoad(skill.direction + "W"));
            line["txt_val"].set_text(face.shown_attack(skill));
            line["txt_eng"].set_text(face.shown_ecost(skill));
        }
    }
    // Of several passives the last is shown, as a table read from the top leaves it.
    const Object line = lines["passiv"];
    line.set_active(!face.passives.empty());
    if (line.active()) {
        line["img_passiv"].set_picture(skill_icon(face.passives.back().type));
        line["txt_val"].set_text(face.shown_value(face.passives.back()));
    }
}

Picture skill_icon(const std::string& type) {
    // The table may write a type with a small first letter, while the icons are requested with a
    // capital: "heal" loads "Heal".
    return bundles().SkillIconsLoad(support::FirstLetterToUpper(type));
}

ENGINE_COMPONENT(CardTile);

} // namespace client
