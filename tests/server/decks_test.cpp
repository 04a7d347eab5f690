/*
 * Checks how decks are filled, saved, activated, emptied and renamed through the server's
 * endpoints. The fixture gives cards directly to the stored account, sends the deck commands as
 * the player, and reads the stored deck back to compare it slot by slot. Requests number slots
 * from 1, while the stored array counts from 0. The rules under test hang together: the active
 * deck must stay complete, whereas the others may have gaps.
 */
#include <fmt/ranges.h>

#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "server/account/belongings.h"
#include "server/server_test.h"
#include "support/crypto.h"

namespace server {
namespace {

constexpr int cannot_activate = 3150, wrong_kind = 3151, first_deck_stays = 3152, bad_deck_name = 3153;
constexpr int pawn_card = 14;

class Decks : public ServerTest {
protected:
    using Units = std::array<int, 16>;

    int give(int card_id, int level = 1) {
        int id = 0;
        edit([&](Account& owner) { id = give_card(owner, content(), card_id, level).unit_id; });
        return id;
    }
    // Reads the stored deck, not a reply. Slot 9 of a request is index 8 here, and 0 stands for an
    // empty slot.
    Units units(int deck) { return account().deck(deck).units; }

    protocol::Data command(const protocol::Endpoint& endpoint, int deck) {
        return player.ask(endpoint, {{"DeckId", deck}});
    }
    protocol::Data place(int deck, int unit, int slot) {
        return player.ask(ApiLinks::SetDeckUnit, {{"DeckId", deck}, {"FROM", unit}, {"TO", slot}});
    }
    protocol::Data save(int deck, const std::string& list) {
        return player.ask(ApiLinks::SetDeckUnits, {{"DeckId", deck}, {"CardArray", list}});
    }
    // Writes the ids as a bracketed list with commas, such as "[5,6,7]". The overload above takes
    // raw text so that malformed lists can be sent too.
    protocol::Data save(int deck, const Units& all) {
        return save(deck, fmt::format("[{}]", fmt::join(all, ",")));
    }
    protocol::Data rename(const std::string& base64) {
        return player.ask(ApiLinks::SetDeckName, {{"DeckId", 2}},
                          protocol::to_json(protocol::DeckNameBody{base64}));
    }
};

TEST_F(Decks, AUnitReplacesSwapsOrMovesAndNoOtherSlotChanges) {
    Units expected = units(1);
    const int pawn = give(pawn_card);

    EXPECT_EQ(place(1, pawn, 9).userdata.team(1).Team[9].unit_id, pawn);
    expected[8] = pawn;
    EXPECT_EQ(units(1), expected);

    // The first request swaps the pawn in slot 9 with the unit in slot 16. The second finds it
    // already there and must change nothing, hence the single swap in `expected`.
    EXPECT_THAT(place(1, pawn, 16), Accepted());
    EXPECT_THAT(place(1, pawn, 16), Accepted());
    std::swap(expected[8], expected[15]);
    EXPECT_EQ(units(1), expected);

    // The same pawn may stand in two decks at once. Within deck 2 the second request moves it,
    // leaving slot 9 empty, and deck 1 keeps its own copy of the id.
    EXPECT_THAT(place(2, pawn, 9), Accepted());
    EXPECT_THAT(place(2, pawn, 10), Accepted());
    EXPECT_EQ(units(2), (Units{0, 0, 0, 0, 0, 0, 0, 0, 0, pawn}));
    EXPECT_EQ(units(1), expected);
}

TEST_F(Decks, AUnitNeedsAnOwnerAndASlotOfItsKind) {
    const int pawn = give(pawn_card);
    expect_refusal(wrong_kind, [&] { return place(1, pawn, 5); });
    expect_refusal(refusal::unknown_unit, [&] { return place(1, pawn + 1, 9); });
    // Although 0 marks an empty slot in a stored deck, it cannot be placed as a unit.
    expect_refusal(refusal::unknown_unit, [&] { return place(1, 0, 9); });
    // Each pair breaks one bound: decks run from 1 to 3 and slots from 1 to 16.
    for (const auto& where : {std::pair{0, 9}, {4, 9}, {1, 0}, {1, 17}}) {
        expect_refusal(refusal::bad_request, [&] { return place(where.first, pawn, where.second); });
    }
}

TEST_F(Decks, TheActiveDeckIsAlwaysComplete) {
    expect_refusal(first_deck_stays, [&] { return command(ApiLinks::SetDeckEmpty, 1); });
    expect_refusal(cannot_activate, [&] { return command(ApiLinks::SetActiveDeck, 2); });

    command(ApiLinks::SetAutoDeck, 2);
    EXPECT_EQ(command(ApiLinks::SetActiveDeck, 2).userdata.user_team_selected, 2);
    expect_refusal(refusal::incomplete_deck, [&] { return save(2, Units{}); });
    EXPECT_EQ(command(ApiLinks::SetDeckEmpty, 3).userdata.user_team_selected, 2);
    // Emptying the active deck hands over to deck 1, which can take over because it refuses to be
    // emptied itself.
    EXPECT_EQ(command(ApiLinks::SetDeckEmpty, 2).userdata.user_team_selected, 1);
    EXPECT_EQ(units(2), Units{});
}

TEST_F(Decks, TheAutomaticDeckTakesTheStrongestOfEachKindOnce) {
    const int veteran = give(pawn_card, 12);
    EXPECT_THAT(command(ApiLinks::SetAutoDeck, 1), Accepted());
    EXPECT_EQ(units(1)[8], veteran);
    // Saving the automatic deck unchanged sends it through the whole-deck checks, which would
    // refuse a repeated unit, a wrong kind or a gap.
    EXPECT_THAT(save(1, units(1)), Accepted());
}

TEST_F(Decks, AWholeDeckIsSavedUnderTheSameChecks) {
    Units deck = units(1);
    std::swap(deck[0], deck[7]);
    deck[8] = give(pawn_card);
    EXPECT_THAT(save(1, deck), Accepted());
    EXPECT_EQ(units(1), deck);

    // Changes the last slot of a copy, so each refusal below has a single cause.
    const auto with_last = [&](int unit) {
        Units changed = deck;
        changed.back() = unit;
        return changed;
    };
    const int king = give(12);
    expect_refusal(wrong_kind, [&] { return save(1, with_last(king)); });
    expect_refusal(refusal::unknown_unit, [&] { return save(1, with_last(9999)); });
    expect_refusal(refusal::bad_request, [&] { return save(1, with_last(deck[8])); });
    expect_refusal(refusal::incomplete_deck, [&] { return save(1, with_last(0)); });
    // Deck 3 is not active, so the gap that deck 1 was just refused for is accepted here.
    EXPECT_THAT(save(3, with_last(0)), Accepted());
    for (const char* garbled : {"[", "[]", "[1,2]", "x", "[,,,,,,,,,,,,,,,]"}) {
        expect_refusal(refusal::bad_request, [&] { return save(1, garbled); });
    }
}

TEST_F(Decks, ANameHasOneToEightUnits) {
    // Length counts UTF-16 units, in which the emoji takes two: this name has 6 + 2 = 8 and just
    // fits, while "1234567😀" has 7 + 2 = 9 and does not.
    const std::string name = support::base64_encode("Größe 😀");
    EXPECT_EQ(rename(name).userdata.team(2).Name, name);
    for (const char* unfit : {"", "123456789", "1234567😀", "a\nb", "\xff"}) {
        expect_refusal(bad_deck_name, [&] { return rename(support::base64_encode(unfit)); });
    }
    expect_refusal(bad_deck_name, [&] { return rename("?"); });
}

} // namespace
} // namespace server
