#include "client/screens/classic_team/faces.h"

namespace client {

CardFace written_face(int card_id, int level, TableTexts texts) {
    CardFace face = CardFace::of(card_id, level);
    const GameStart_Carddata_Info* card = cards().Dic_cards().find(card_id);
    if (card && card->upgrades.contains(level) && !card->written_level(level)) {
        face = {.card_id = card_id, .level = level, .kind = face.kind, .level_unwritten = true};
    }
    face.texts = texts;
    return face;
}

CardFace face_of_slot(const protocol::Player& record) {
    CardFace face = written_face(record.card_id, record.card_lvl);
    face.unit_id = record.unit_id;
    face.unit_rarity = record.rarity;
    face.sale = written_prices(record.rarity, record.card_lvl).sale;
    return face;
}

CardFace row_of_unit(const CardFace& owned) {
    CardFace row = written_face(owned.card_id, owned.level, TableTexts::passive);
    if (row.level_unwritten) {
        // The row names the unit's level, without the values that the table writes for no such level.
        row.level_unwritten = false;
    }
    row.unit_id = owned.unit_id;
    row.unit_rarity = row.card().rarity;
    row.sale = written_prices(row.unit_rarity, row.level).sale;
    return row;
}

CardFace row_of_tile(CardFace tile_face) {
    tile_face.texts = TableTexts::passive;
    return tile_face;
}

CardFace raised_face(const CardFace& shown, int level) {
    // The purchase writes the new level's values from the card's levels as numbers, whatever their texts.
    CardFace face = CardFace::of(shown.card_id, level);
    face.unit_id = shown.unit_id;
    face.unit_rarity = shown.unit_rarity;
    face.texts = shown.texts == TableTexts::all ? TableTexts::skills_and_passive : shown.texts;
    face.sale = written_prices(face.card().rarity, level).sale;
    return face;
}

CardFace compared_face(const CardFace& face) {
    CardFace compared = written_face(face.card_id, face.level);
    compared.unit_id = face.unit_id;
    compared.unit_rarity = face.unit_rarity;
    if (compared.level_unwritten) {
        compared.level = 0;
    }
    return compared;
}

const tables::GameStart_Carddata_SaleInfo& written_prices(int rarity, int level) {
    static const tables::GameStart_Carddata_SaleInfo none;
    const tables::GameStart_Carddata_SaleInfo& row = cards().prices(rarity, level);
    return row.plainly_written ? row : none;
}

} // namespace client
