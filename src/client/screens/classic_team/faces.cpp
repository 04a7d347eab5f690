#include "client/screens/classic_team/faces.h"

namespace client {

CardFace face_of_slot(const protocol::Player& record) {
    CardFace face = written_face(record.card_id, record.card_lvl);
    face.unit_id = record.unit_id;
    face.unit_rarity = record.rarity;
    const tables::GameStart_Carddata_SaleInfo& prices = written_prices(record.rarity, record.card_lvl);
    face.sale = prices.first_sale.value_or(prices.sale);
    return face;
}

namespace {

/// A row looks a skill's reach icon up with a capital first letter ("rook" finds "RookW"), where a tile takes
/// the name as the table writes it.
CardFace with_capital_reaches(CardFace row) {
    for (tables::GameStart_Carddata_Skill& skill : row.skills) {
        skill.direction = support::FirstLetterToUpper(skill.direction);
    }
    return row;
}

} // namespace

CardFace row_of_unit(const CardFace& owned) {
    return with_capital_reaches(listed_face(owned, TableTexts::passive));
}

CardFace row_of_tile(CardFace tile_face) {
    tile_face.texts = TableTexts::passive;
    return with_capital_reaches(std::move(tile_face));
}

CardFace raised_face(const CardFace& shown, int level) {
    // The purchase writes the new level's values from the card's levels as numbers, whatever their texts.
    CardFace face = CardFace::of(shown.card_id, level);
    face.unit_id = shown.unit_id;
    face.unit_rarity = shown.unit_rarity;
    face.texts = shown.texts == TableTexts::all ? TableTexts::skills_and_passive : shown.texts;
    // The sale is the text of the new level's row as the table writes it ("035"), and its number; a level
    // whose row names no sale leaves the one that the tile had.
    const tables::GameStart_Carddata_SaleInfo& prices = written_prices(face.card().rarity, level);
    const bool named = !prices.sale_text.empty();
    face.sale = named ? prices.sale : shown.sale;
    face.sale_text = named ? prices.sale_text : shown.sale_text;
    return face;
}

CardFace raised_row(const CardFace& row, int level) {
    return with_capital_reaches(raised_face(row, level));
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
    const tables::GameStart_Carddata_SaleInfo* row = cards().written_row(rarity, level);
    return row ? *row : none;
}

} // namespace client
