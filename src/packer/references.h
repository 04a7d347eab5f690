#pragma once

#include <string>

#include "packer/catalog.h"
#include "tables/cards.h"
#include "tables/items.h"

namespace packer {

/// What a table may refer to. Each `require` complains at the element `at` when its target does not exist.
class References {
public:
    explicit References(const Catalog& catalog);

    /// `entry` is a full name such as "icon_coin.png".
    bool has_asset(const std::string& bundle, const std::string& entry) const {
        return catalog_.find(bundle, entry) != nullptr;
    }
    void require_asset(const tables::Element& at, const std::string& bundle, const std::string& entry) const;
    const tables::GameStart_Carddata_Info& require_card(const tables::Element& at, int card_id) const;
    void require_item(const tables::Element& at, int item_id) const;
    /// Every card must exist, have the deck's level and be of its slot's kind.
    void require_deck(const tables::Element& deck) const;

private:
    const Catalog& catalog_;
    tables::Cards cards_;
    tables::ItemTable items_;
};

/// Wherever at or below `element` a text exists in one language, it must exist in all.
void require_all_languages(const tables::Element& element);

} // namespace packer
