#pragma once

/// What the dialogue journeys do: start a mission, or one from a file of their own, and touch through it.

#include "client/screens/story/story_rows.h"
#include "journeys/harness/bundles.h"
#include "journeys/harness/player.h"

namespace journey {

inline void start_dialogue(Player& player, int mission) {
    player.start_at("StoryController", [&] { Story_Load::GetInstance().mission = mission; });
}

inline void touch(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) {
        player.tap_at({0, 0});
    }
}

/// How many characters of the line have been typed; negative once all have.
inline int typed(Player& player) {
    return player.wait_for("dialog_text").get<Text>().revealed;
}

inline int log_rows(Player& player) {
    return player.wait_for("story_log_controller").get<RecyclingList>().count();
}

/// The text in every language, as an element of each, named by the code and `suffix`.
inline std::string in_every_language(const std::string& suffix, const std::string& text) {
    std::string elements;
    for (const std::string_view code : tables::languages) {
        elements += fmt::format("<{0}{1}>{2}</{0}{1}>", code, suffix, text);
    }
    return elements;
}

/// A language that is not the player's.
inline std::string other_language() {
    return user().User_language == "en" ? "de" : "en";
}

/// Plays mission 100 from the file that `write` gives, in place of its own.
inline void start_dialogue_file(Player& player, const std::function<std::string()>& write) {
    player.start_at("StoryController", [&] {
        Story_Load::GetInstance().mission = 100;
        replace_in_bundle(bundle_file(story_bundle(100)), "StoryController.xml", write());
    });
}

} // namespace journey
