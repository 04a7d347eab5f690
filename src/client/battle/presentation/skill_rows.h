#pragma once

#include "client/battle/presentation/flat_beat.h"

namespace client {

/// How the 3D board's sequence meets the value popups of the pieces that are hit.
enum class Values {
    /// It waits for them.
    waited,
    /// It looks every half second whether they are done.
    polled,
    /// It waits `values_seconds`, whether or not they are done.
    timed,
};

/// When the 3D board's impact effects go.
enum class ImpactEnds { before_cards, with_cards, at_end };

/// Where the 3D board's missiles come down.
enum class Landing {
    /// On the target square, if the skill has a missile.
    target,
    /// One on each hit, `volley_gap` apart.
    each_hit,
    /// One in the other side's castling area.
    far_wing,
};

/// How the 3D board shows each value popup of a skill: after a wait, for a time; those of a piece follow each
/// other.
struct PopupClock {
    float before = 0.25f, shown = 0.75f;
};

/// A skill on the 3D board, from the missile's launch to its last wait. Names are templates and sound keys.
struct StageLook {
    std::string_view missile = {};
    /// How high the missile's arc is, and how long it takes.
    float arc = 0, seconds = 0.8f;
    std::string_view shot_sound = "throw", hit_sound = {};
    /// The impact: on the aimed piece, on the ground under it, and on every piece that is hit.
    std::string_view on_target = {}, on_ground = {}, on_each_hit = {};
    /// The motion of the figures that are hit.
    std::string_view reaction = "shake";
    /// From the impact to the cards.
    float impact_seconds = 0;
    /// From the cards to the popups.
    float card_seconds = 0;
    Values values = Values::waited;
    float values_seconds = 0;
    PopupClock popups = {};
    /// From the popups to the cards' going, and after the fallen have set off.
    float hold_seconds = 0, tail_seconds = 0;
    ImpactEnds impact_ends = ImpactEnds::at_end;
    /// It ends a frame after it has cleared up.
    bool one_more_frame = false;
    /// Its cards and popups come before the impact, which plays `impact_sound` and turns into `afterwards`.
    bool values_first = false;
    std::string_view impact_sound = {}, afterwards = {};
    float afterwards_seconds = 0;
    /// Its blow popup tells the value that the caster's card names, whatever the reply made of it.
    bool tells_card_value = false;
    /// Its value popup tells a loss, whatever the flat boards make of it.
    bool tells_loss = false;
    /// What a piece that it kills leaves as it dies; a plain death without.
    std::string_view death = {};
    Landing landing = Landing::target;
    /// Between the shots of a volley, and from the last shot to the camera's turn to those hit.
    float volley_gap = 0, after_shots = 0;
};

/// A skill on the flat boards: the icon that flies, spinning or else pointing ahead, with its trail; the
/// popup of a skill that does no damage; the sound as its missiles leave.
struct SkillLook {
    const char* missile = "";
    bool spins = false;
    Color trail = {};
    const char* status = "";
    int sign = 1;
    const char* shot_sound = "throw";
    /// Its kills drop to a life of 0 as they walk off; the others keep what its damage left them.
    bool kill_to_zero = false;
    /// During playback it strikes with the value on the caster's card, rather than the reply's.
    bool strikes_by_card = false;
    /// Without a hit it launches nothing and shows nothing.
    bool needs_hits = false;
    /// The icon of the squares that it hits, on its button.
    const char* field = "003_field";
    /// In the narrated scene its hits make one exchange of the action panels, from the first to the last, and
    /// a blow of the player's that bounces off shows no panels unless they are the scene's own mode.
    bool one_exchange = false;
    /// How long the flat boards wait on its popups (a beat's `popup_time`), and in the flat scene on the
    /// opposing side's, where that differs.
    float popup_seconds = 1;
    std::optional<float> opposing_popup_seconds = std::nullopt;
    /// How its missiles leave, and its beats on the flat boards.
    Launch launch = Launch::single;
    std::span<const FlatBeats> beats = {};
};

/// What a skill looks and sounds like on both boards: one row of the table in skill_rows.cpp (a castling
/// skill's in castling_skill_rows.h). What the skill is lies in `rules::facts_of`; the flat boards' lists of
/// beats are in flat_beat_lists.h.
struct SkillRow {
    rules::SkillType type;
    StageLook stage;
    SkillLook flat;
};

const SkillRow& row_of(rules::SkillType type);
inline const SkillLook& look_of(rules::SkillType type) {
    return row_of(type).flat;
}

} // namespace client
