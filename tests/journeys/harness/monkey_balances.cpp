/*
 * Compares the balances and level that the player sees with the server's account. It makes sure a
 * status bar is open, brings the account up to date, reads the numbers off the screen and words
 * each mismatch as a line.
 */
#include "journeys/harness/monkey.h"

#include "server/account/refills.h"
#include "server/core/call.h"

namespace journey {

namespace {

// Reads from the first digit or minus sign, so "Level 12" gives 12. A text with neither gives -1.
int number_in(const std::string& text) {
    const size_t start = text.find_first_of("-0123456789");
    return start == text.npos ? -1 : std::atoi(text.c_str() + start);
}

} // namespace

std::vector<std::string> Monkey::balance_differences() {
    // This leaves the current scene for the hub, so the caller may find another scene open
    // afterwards.
    if (!player_.sees("Statusbar")) {
        world().load_scene("MainScreen");
        player_.wait_for_scene("MainScreen");
        player_.wait(1);
    }
    struct Shown {
        const char* what;
        int on_screen, on_server;
        /// How far the screen may lag behind: the device's refill clock never counts a period that ended before
        /// its scene's first tick, and waits for the next reply instead.
        int may_trail = 0;
    };
    server::Account account;
    // Refills that are due are settled before the copy is taken, so that energy is compared as of
    // now.
    player_.server.run_as(player_.credentials.user_id, [&](server::Call& call) {
        server::settle_refills(call.account(), call.tables, call.now);
        account = call.account();
    });
    const auto value = [this](const std::string& name) { return number_in(player_.text_of(name)); };
    std::vector<Shown> shown{{"gold", value("Stats_Gold/Text_Value"), account.gold},
                             {"diamonds", value("Stats_Gem/Text_Value"), account.diamonds},
                             {"runes", value("Stats_Rune/Text_Value"), account.runes},
                             {"energy", value("Stats_Energy/Text_Value"), account.energy.amount, 1},
                             {"level", user().Userlvl, account.level}};
    if (player_.sees("_UserInfo/Text_Level")) {
        shown.push_back({"level on the hub", value("_UserInfo/Text_Level"), account.level});
    }
    std::vector<std::string> differences;
    for (const Shown& each : shown) {
        // With 57 energy on the server, 56 or 57 on screen passes, while 55 and 58 are reported.
        // The other values must match exactly.
        if (each.on_screen > each.on_server || each.on_screen < each.on_server - each.may_trail) {
            differences.push_back(fmt::format("{} in {}: {} on screen, {} on the server", each.what,
                                              world().scene_name(), each.on_screen, each.on_server));
        }
    }
    return differences;
}

} // namespace journey
