/*
 * Checks that what tables refer to exists and that their texts are complete in all languages. The
 * constructor reads the cards and items once from the catalog, and the require methods look things
 * up there or in the catalog itself, complaining through the element they are given.
 * require_all_languages needs none of this state and works on the element tree alone.
 */
#include "packer/references.h"

#include <fmt/format.h>

#include <set>

#include "support/text.h"
#include "tables/deck.h"

namespace packer {
namespace {

using tables::Element;

template <typename Read>
auto read_packed(const Catalog& catalog, const std::string& name, Read read) {
    const Asset* table = catalog.find("xml_files", name + ".xml");
    return read(tables::Document(name, table ? table->source : "<none/>").root());
}

/// "*_desc" for "en_desc", "name_*" for "name_fr", "*" for "de"; empty for a name without a language.
std::string language_pattern(std::string_view name) {
    for (const std::string_view language : tables::languages) {
        const std::string code(language);
        // The underscore matters: "de_name" gives "*_name", while "design" is not taken for
        // German.
        if (name == code || name.starts_with(code + "_")) {
            return "*" + std::string(name.substr(code.size()));
        }
        if (name.ends_with("_" + code)) {
            return std::string(name.substr(0, name.size() - code.size())) + "*";
        }
    }
    return {};
}

/// The marks that the game fills in, which every translation has to keep.
std::set<std::string_view> marks_in(const std::string& text) {
    // A set, so the order and number of the marks in a text do not count. The views point to
    // literals and outlive the text.
    std::set<std::string_view> found;
    for (const std::string_view mark : {"{X}", "{Y}", "(X)"}) {
        if (text.find(mark) != std::string::npos) {
            found.insert(mark);
        }
    }
    return found;
}

void require_translations(const Element& element, const std::string& pattern) {
    const tables::LocalizedText text = element.localized(pattern);
    // Completeness is checked for all languages first, so a missing English text is reported as
    // missing and not as a difference in marks.
    for (const std::string_view language : tables::languages) {
        if (support::trim(text.in(language)).empty()) {
            element.fail(fmt::format("<{}> is missing", support::replace_all(pattern, "*", language)));
        }
    }
    for (const std::string_view language : tables::languages) {
        // If English has "Deal {X}" and a translation has no {X}, the sets differ and the element
        // fails.
        if (marks_in(text.in(language)) != marks_in(text.in("en"))) {
            element.fail(fmt::format("<{}> has other placeholders than the English text",
                                     support::replace_all(pattern, "*", language)));
        }
    }
}

} // namespace

// The catalog is kept by reference and must outlive this object; the two tables are held by the
// object itself.
References::References(const Catalog& catalog)
    : catalog_(catalog),
      cards_(read_packed(catalog, "cards", tables::read_cards)),
      items_(read_packed(catalog, "items", tables::read_items)) {}

void References::require_asset(const Element& at, const std::string& bundle, const std::string& entry) const {
    if (!has_asset(bundle, entry)) {
        at.fail(fmt::format("the bundle {} has no {}", bundle, entry));
    }
}

// The returned reference points into cards_, so it is valid as long as this object.
const tables::GameStart_Carddata_Info& References::require_card(const Element& at, int card_id) const {
    if (!cards_.contains(card_id)) {
        at.fail(fmt::format("there is no card {}", card_id));
    }
    return cards_.at(card_id);
}

void References::require_item(const Element& at, int item_id) const {
    if (!items_.contains(item_id)) {
        at.fail(fmt::format("there is no item {}", item_id));
    }
}

void References::require_deck(const Element& deck) const {
    const tables::Deck slots = tables::read_deck(deck);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const tables::GameStart_Carddata_Info& card = require_card(deck, slots[slot].card_id);
        // The position decides the kind: the card in slot 2 must have the type slot_kinds[2]. The
        // card's existence is settled first, since type and levels are read from it.
        if (card.type != tables::slot_kinds[slot]) {
            deck.fail(
                fmt::format("card {} cannot stand in a slot for {}", card.id, tables::slot_kinds[slot]));
        }
        if (!card.upgrades.contains(slots[slot].level)) {
            deck.fail(fmt::format("card {} has no level {}", card.id, slots[slot].level));
        }
    }
}

void require_all_languages(const Element& element) {
    std::set<std::string> patterns;
    for (const Element& child : element.children()) {
        if (std::string pattern = language_pattern(child.name()); !pattern.empty()) {
            // "en_desc" and "fr_desc" both give "*_desc", so the set has each text checked once. A
            // single language is enough to demand the others.
            patterns.insert(std::move(pattern));
        }
        require_all_languages(child);
    }
    for (const std::string& pattern : patterns) {
        require_translations(element, pattern);
    }
}

} // namespace packer
