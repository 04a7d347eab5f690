/*
 * Turns the client's account state into named text parts and supplies a reply account with known
 * other values. A test can note `held()`, let `make_foreign` rewrite a reply's account, and
 * compare a later `held()` with `taking`, which swaps the named parts for those of `foreign()`.
 * Part names and text formats are shared by hand, so a new or changed part has to be edited in
 * `held`, `make_foreign` and `foreign` together.
 */
#pragma once

#include <map>

#include "journeys/harness/player.h"
#include "support/crypto.h"

namespace journey {

/// What the client holds of the account, part by part, as text, so that a failed comparison names the parts.
using Held = std::map<std::string, std::string>;

// Each list becomes one string with a space after every entry, so the order of the entries counts
// and an empty list gives an empty string. Item 12 with value 44 reads "12x44 ".
inline Held held() {
    const GameStart_UserInit& u = user();
    std::string items, messages, story;
    for (const protocol::Items& item : u.User_item_inventory) {
        items += fmt::format("{}x{} ", item.id, item.value);
    }
    for (const protocol::Presents& message : u.UserMessages) {
        // A message whose `check` is set gets a plus: id 2 then reads "2+ ", otherwise "2 ".
        messages += fmt::format("{}{} ", message.id, message.check ? "+" : "");
    }
    for (const protocol::StoryFinnished& entry : u.UserStoryFinnished) {
        story += fmt::format("{} ", entry.mission);
    }
    return {{"gold", std::to_string(u.Gold)},
            {"diamonds", std::to_string(u.Diamand)},
            {"runes", std::to_string(u.Rune)},
            {"event points", std::to_string(u.User_eventpoints)},
            {"energy", std::to_string(u.Battery)},
            {"tickets", std::to_string(u.User_arena_energy)},
            {"level", std::to_string(u.Userlvl)},
            {"card cap", std::to_string(u.User_playercap)},
            {"items", items},
            {"messages", messages},
            {"story", story},
            {"deck 1", u.team(1).Name},
            {"active deck", std::to_string(u.Team_selected)},
            {"avatar", std::to_string(u.Player_profil)},
            {"ufo", std::to_string(u.Player_ufo)},
            {"facebook", u.User_fb},
            {"apple", u.User_apple},
            {"clan", u.ClanName},
            {"clan id", std::to_string(u.ClanId)},
            {"clan request", std::to_string(u.Clan_invite)}};
}

/// Makes the reply's account differ from what the client holds in every part that a reply can bring.
inline void make_foreign(protocol::Userdata& account) {
    account.user_gold = 9999;
    account.user_diamand = 8888;
    account.user_rune = 7777;
    account.user_eventpoints = 6666;
    account.user_battery = 1;
    account.user_arena_energy = 0;
    account.user_lvl = 77;
    account.user_playercap = 555;
    account.user_item_inventory = {{12, 44}};
    account.user_player_presents = {{.id = 2, .rank = 3, .typ = "event"}};
    account.user_story_finnished = {{.mission = 107}};
    // The reply carries the deck's and the clan's name in base64, while `foreign` lists them as
    // plain text, the form in which the client is expected to hold them.
    account.user_team_1.Name = support::base64_encode("Elsewhere");
    account.user_team_selected = 3;
    account.user_profil = "1";
    account.user_ufo = 3;
    account.user_fbid = "4242";
    account.user_apple = "apple-elsewhere";
    account.clan_name = support::base64_encode("Elsewhere");
    account.clan_id = 77;
    account.user_clan_invite = 78;
}

/// The parts as `make_foreign` writes them.
inline const Held& foreign() {
    // Built once, on the first call, and handed out by reference. The comparison is exact, so the
    // trailing spaces of the list parts have to stay.
    static const Held parts{{"gold", "9999"},
                            {"diamonds", "8888"},
                            {"runes", "7777"},
                            {"event points", "6666"},
                            {"energy", "1"},
                            {"tickets", "0"},
                            {"level", "77"},
                            {"card cap", "555"},
                            {"items", "12x44 "},
                            {"messages", "2 "},
                            {"story", "107 "},
                            {"deck 1", "Elsewhere"},
                            {"active deck", "3"},
                            {"avatar", "1"},
                            {"ufo", "3"},
                            {"facebook", "4242"},
                            {"apple", "apple-elsewhere"},
                            {"clan", "Elsewhere"},
                            {"clan id", "77"},
                            {"clan request", "78"}};
    return parts;
}

/// What the client held, with the parts named taken from a foreign reply.
inline Held taking(Held before, std::initializer_list<std::string> parts) {
    // `at` throws for a name that is not a part, so a misspelt name fails the test instead of
    // quietly adding an entry.
    for (const std::string& part : parts) {
        before.at(part) = foreign().at(part);
    }
    return before;
}

} // namespace journey
