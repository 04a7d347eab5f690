// Replies of the deck screens that are unlike the server's: each screen takes from a reply what its request
// changes, and keeps the rest of the account as it holds it.

#include "client/screens/classic_team/team_edit.h"
#include "journeys/team_editing.h"
#include "support/crypto.h"

using namespace journey;

namespace {

constexpr int unknown_unit = 999999;

/// Everything else differs: other names and totals for all three decks, a unit on deck 2 that the client does
/// not hold, more gold and runes, a card fewer, another active deck.
void unlike_the_client(protocol::RootObject& reply) {
    protocol::Userdata& account = reply.data.userdata;
    for (int number = 1; number <= 3; ++number) {
        account.team(number).Name = support::base64_encode(fmt::format("Other {}", number));
        account.team(number).TeamValue.Attack = 999;
    }
    account.team(2).Team[16] = {.unit_id = unknown_unit, .rarity = 1, .card_id = 5, .card_lvl = 3};
    account.user_gold += 1000;
    account.user_rune += 7;
    account.user_player_inventory.pop_back();
    account.user_team_selected = 3;
}

struct Held {
    std::array<protocol::TeamInfo, 3> decks;
    int active, gold, runes;
    size_t cards;
};

Held held() {
    return {user().Teams, user().Team_selected, user().Gold, user().Rune, user().Player_inventory.size()};
}

TEST_F(TeamEditing, EachDeckReplyTakesOnlyTheDeckOnShowOrWhatItsRequestNames) {
    start_at("TeamEditor");
    tap("btn_right");
    ASSERT_EQ(text_of("active_team"), "2.");
    enum Takes { the_deck, its_name, the_active_number };
    const struct {
        const char* endpoint;
        Takes takes;
        std::function<void()> act;
    } cases[] = {
        {"setAutoDeck", the_deck, [&] { tap("btn_auto"), tap("btn_yes"); }},
        {"setDeckUnit", the_deck, [&] { drag(panel(9), slot(12).bounds().centre()), tap("btn_swap"); }},
        {"setDeckEmpty", the_deck, [&] { tap("btn_reset"), tap("btn_yes"); }},
        {"setDeckName", its_name,
         [&] { tap("btn_rename"), type("_NameEditor_input", "Neu"), tap("btn_save_name"); }},
        {"setAutoDeck", the_deck, [&] { tap("btn_auto"), tap("btn_yes"); }},
        {"setActiveDeck", the_active_number, [&] { tap("btn_activate"); }},
    };
    for (const auto& [endpoint, takes, act] : cases) {
        SCOPED_TRACE(endpoint);
        const Held before = held();
        const std::string attack = text_of("SUM_ATTACK");
        protocol::Userdata sent;
        network.edit_reply(endpoint, [&](protocol::RootObject& reply) {
            unlike_the_client(reply);
            sent = reply.data.userdata;
        });
        act();
        wait(0.5f);
        ASSERT_FALSE(sent.user_id.empty()) << "no reply";

        const Held after = held();
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.runes, before.runes);
        EXPECT_EQ(after.cards, before.cards);
        EXPECT_EQ(after.active, takes == the_active_number ? 3 : before.active);
        EXPECT_EQ(after.decks[0], before.decks[0]);
        EXPECT_EQ(after.decks[2], before.decks[2]);
        const protocol::TeamInfo& shown = after.decks[1];
        EXPECT_EQ(shown.Name, takes == the_active_number ? before.decks[1].Name : "Other 2");
        if (takes == the_deck) {
            EXPECT_EQ(shown.Team, sent.team(2).Team);
            EXPECT_EQ(shown.TeamValue, sent.team(2).TeamValue);
            // A unit that the client does not hold yet shows as its slot names it.
            if (panel(16)) {
                EXPECT_EQ(panel(16).get<CardTile>().face().card_id, 5);
                EXPECT_EQ(panel(16).get<CardTile>().face().level, 3);
            }
        } else {
            EXPECT_EQ(shown.Team, before.decks[1].Team);
            EXPECT_EQ(shown.TeamValue, before.decks[1].TeamValue);
        }
        if (takes == its_name) {
            // The rename writes the name alone: the totals that the emptied deck shows stay "0".
            EXPECT_EQ(text_of("Team_Info_Name"), "Other 2");
            EXPECT_EQ(text_of("SUM_ATTACK"), attack);
            EXPECT_EQ(attack, "0");
        }
    }
    wait_for_scene("MainScreen");
}

/// A deck whose pawn slot holds a knight, as a reply may have it: the slot takes another knight, and no pawn.
TEST_F(TeamEditing, AFilledSlotTakesACardOfTheKindOfTheCardOnIt) {
    start_at("TeamEditor", [] {
        protocol::Team& slots = user().Teams.at(0).Team;
        for (const protocol::PlayerObj& unit : user().Player_inventory) {
            const bool on_board = std::ranges::any_of(protocol::Team::numbers(),
                                                      [&](int slot) { return slots[slot].unit_id == unit.unit_id; });
            if (!on_board && cards().card(unit.card_id).type == "Knight") {
                slots[12] = {.unit_id = unit.unit_id, .rarity = unit.rarity, .card_id = unit.card_id,
                             .card_lvl = unit.card_lvl};
                break;
            }
        }
    });
    ASSERT_EQ(panel(12).get<CardTile>().face().kind, "Knight");
    for (const char* kind : {"Pawns", "Knight"}) {
        SCOPED_TRACE(kind);
        tap("btn_inventory");
        choose({kind});
        carry(0, 12);
        release();
        EXPECT_EQ(sees("SwitchPanel"), std::string_view(kind) == "Knight");
    }
    tap("btn_cancel");
}

/// The classic team screen with the second deck active.
class ClassicReplies : public TeamEditing {
protected:
    ClassicReplies() {
        with_account([](server::Account& owner) {
            owner.deck(2).units = owner.deck(1).units;
            owner.active_deck = 2;
            owner.runes = 5000;
        });
    }
};

TEST_F(ClassicReplies, ASaveTakesTheActiveSlotsASaleAndAPurchaseTheirRunesAndCards) {
    start_at("TeamEdit");
    // The sale first, while the client's slots are still the server's: it saves the deck before it sells.
    const struct {
        const char* endpoint;
        bool takes_runes_and_cards, takes_slots;
        std::function<void()> act;
    } cases[] = {
        {"recycleUnit", true, false,
         [&] { tap("TabPage_Sell"), tap("Button_sell_common"), tap("btn_sell"), tap("btn_yes"); }},
        {"upgradeCard", true, true,
         [&] {
             tap("TabPage_Deck");
             hold(scripts().get<TeamEdit>().tile(5).object(), 1.2f);
             tap("btn_aufwerten");
             tap("btn_buy");
             wait(0.6f);
             tap("CanvasUpgrade/btn_close");
         }},
        {"setDeckUnits", false, true, [&] { tap("btn_home"); }},
    };
    for (const auto& [endpoint, takes_runes_and_cards, takes_slots, act] : cases) {
        SCOPED_TRACE(endpoint);
        const Held before = held();
        protocol::Userdata sent;
        network.edit_reply(endpoint, [&](protocol::RootObject& reply) {
            unlike_the_client(reply);
            sent = reply.data.userdata;
        });
        act();
        wait(0.5f);
        ASSERT_FALSE(sent.user_id.empty()) << "no reply";

        const Held after = held();
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.runes, takes_runes_and_cards ? sent.user_rune : before.runes);
        EXPECT_EQ(after.cards, takes_runes_and_cards ? sent.user_player_inventory.size() : before.cards);
        EXPECT_EQ(after.active, 2);
        EXPECT_EQ(after.decks[0], before.decks[0]);
        EXPECT_EQ(after.decks[2], before.decks[2]);
        // Of the active deck only its slots.
        EXPECT_EQ(after.decks[1].Name, before.decks[1].Name);
        EXPECT_EQ(after.decks[1].TeamValue, before.decks[1].TeamValue);
        if (takes_slots) {
            EXPECT_EQ(after.decks[1].Team, sent.team(2).Team);
        } else {
            EXPECT_EQ(after.decks[1].Team, before.decks[1].Team);
        }
    }
    wait_for_scene("HomeScreen");
}

} // namespace
