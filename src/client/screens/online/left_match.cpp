#include "client/screens/online/left_match.h"

#include "client/core/screen.h"

namespace client {

namespace {

/// The stored note: the number of the match that was begun and has not ended in the battle scene.
constexpr const char* begun_match = "OnlineMatchBegun";
constexpr int text_left_match = 2413;

/// On a hub: tells once of a match that the last run of the game left unfinished.
class LeftMatchNotice : public Component {
    void on_start() override {
        platform::Preferences& stored = game().preferences;
        if (stored.get_int(begun_match) != 0) {
            stored.remove(begun_match);
            show_message(tr(text_left_match));
        }
    }
};

ENGINE_COMPONENT(LeftMatchNotice);

} // namespace

void note_match_begun() {
    game().preferences.set_int(begun_match, std::max(battle_load().online_matchID, 1));
}

void forget_begun_match() {
    game().preferences.remove(begun_match);
}

} // namespace client
