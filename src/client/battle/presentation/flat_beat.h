#pragma once

#include <optional>
#include <span>

#include "client/battle/playback/battle_view.h"

namespace client {

/// The two scenes that show skills on a flat board: the 3D scene's overlays, and the flat scene itself.
enum class FlatScene { overlays, narrated };

/// How a skill's missiles leave on the flat board.
enum class Launch {
    /// One missile to the target square; with no hits, a Bomb launches nothing and shows nothing.
    single,
    /// One to each of the first three hits.
    up_to_three,
    /// Three along the files of the castling wing, to the hit in each or to the far row.
    volley,
    /// One ring along the fire file to the far row.
    ring,
    none,
};

/// One beat of a skill on the flat board. Each skill has its row of them, and they are its waits, sounds
/// and popups as they follow one another.
struct Beat {
    enum class Do {
        /// Waits for the missiles: for the one, for the first of two or three, for none of four or more,
        /// and for the first of a volley, looking every `seconds`.
        land,
        /// Takes the missiles away, wherever they are.
        drop,
        sound,
        /// The effect "fx_" + `name`, or the skill's own, on the target square or, with `on_hits`, on every
        /// hit (on the first three after a launch of three).
        impact,
        /// Takes the impacts away.
        clear,
        /// "-" and the skill's value with the icon `name`, or the skill's own, on every hit.
        damage,
        /// "-" and the value of each effect `name` ("Bodyguard" or "Shield") on every hit.
        reduce,
        /// The skill's value, with its sign, and the icon `name`, or the skill's `status`, on every hit.
        value,
        /// The hits one by one; `name` is the sound of a missile that bounces on to a hit elsewhere.
        blows,
        /// Here the board model takes what the skill did.
        health,
        /// Takes away the popups of the damage or value pass before.
        unpop,
        wait,
    };
    /// When a pass waits: once after it, also when it is empty, or after each of its popups.
    enum class Pace { together, each, each_on_opposing };
    /// Which casts play it: the opposing side's in the flat scene is told apart.
    enum class Told { always, not_opposing, opposing_only };

    Do what;
    const char* name = "";
    /// A wait, a pass's pause, a poll; `popup_time` for the skill's own popup time.
    float seconds = 0;
    Pace pace = Pace::together;
    bool on_hits = false;
    /// How long the popups of a pass stay, when that is longer than their rise.
    float stays = 0;
    /// What the opposing side's cast in the flat scene plays in its place, where that differs.
    const char* opposing_name = nullptr;
    std::optional<float> opposing_seconds = std::nullopt;
    Told told = Told::always;
};

/// The seconds of a beat that waits on the skill's popups, as long as its look row says.
inline constexpr float popup_time = -1;

/// The beats of a skill for the scene, side and castling wing that they are for; `any` for any. A skill's
/// first fitting entry is its.
struct FlatBeats {
    static constexpr int any = -1, narrated = int(FlatScene::narrated), opposing = int(Side::Enemy);
    int scene, side, wing_of_three;
    std::span<const Beat> beats;
    /// The single missile's sound plays twice at once.
    bool shot_sounds_twice = false;
};

} // namespace client
