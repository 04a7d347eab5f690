/*
 * Fixture for the team editor tests: it fills the player's account before a test starts the
 * client, then offers shorthands for finding slots, panels and list cells and for filtering and
 * dragging. The inventory must be open before the list, the filter or a carry is used.
 */
#pragma once

#include <gtest/gtest.h>

#include "client/screens/team/inventory.h"
#include "client/screens/team/team_editor.h"
#include "client/widgets/card_search.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "support/build_info.h"
#include "tables/tables.h"

namespace journey {

/// A player who owns one of every card beside the first deck, the rarer ones at higher levels.
class TeamEditing : public ::testing::Test, protected Player {
protected:
    TeamEditing() {
        static const tables::Tables all =
            tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
        with_account([](server::Account& owner) {
            for (int card = 1; card <= 48; ++card) {
                const int rarity = all.cards.at(card).rarity;
                // A card of rarity 1 gets level 1 to 3. Card 14 at rarity 3 would get 1 + 2 + 2 *
                // 4 = 11.
                server::give_card(owner, all, card, 1 + card % 3 + (rarity - 1) * (card % 5));
            }
        });
    }

    Object slot(int number) { return wait_for(fmt::format("nl_player_{}_empty", number)); }
    Object panel(int number) { return find(fmt::format("pnl_player_{}", number)); }
    // An empty slot has no panel and gives 0.
    int unit_at(int number) { return panel(number) ? panel(number).get<CardTile>().face().unit_id : 0; }
    const std::vector<CardFace>& listed() { return scripts().get<TeamEditor_Inventory>().rows(); }
    Object cell(int index) { return wait_for("scroller").get<RecyclingList>().cell_at(index); }

    void choose(std::initializer_list<const char*> keys) {
        tap("btn_filter");
        // Resetting first makes the result independent of keys chosen earlier in the test.
        tap("btn_reset_filter");
        for (const char* key : keys) {
            tap(fmt::format("Searching_{}", key));
        }
        tap("btn_apply_filter");
    }

    /// Pulls a card of the list upwards and holds it over a slot.
    void carry(int index, int number) {
        wait(0.3f);
        const Vec2 from = cell(index).bounds().centre();
        press(from);
        // The pull upwards lifts the card out of the list. The finger stays down afterwards, so
        // the caller has to release it.
        move(from + Vec2(0, 120));
        move(slot(number).bounds().centre());
    }
};

} // namespace journey
