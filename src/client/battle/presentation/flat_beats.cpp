// The flat board's skills: their missiles, and the interpreter of their beats: its waits, sounds, impacts and
// popups, one after another.

#include "client/battle/presentation/flat_view.h"

#include <numbers>
#include <variant>

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/effect_catalogue.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using namespace popup_colors;
using Do = Beat::Do;

} // namespace

// Flies one missile outside `missiles_` and `flights_`, so neither `land` nor `drop_missiles`
// knows of it. The `blows` beat awaits it for each bounce. The flight is taken by value, which
// keeps it alive while the coroutine is suspended.
Routine FlatView::fly(rules::SkillType type, Flight flight) {
    const Vec3 from = flat().position_of(flight.from), to = flat().position_of(flight.to);
    const Object missile = create_missile(look_of(type), Effects, from);
    // The icons point left.
    missile["Icon"].set_local_rotation(
        from_euler({0, 0, std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi}));
    co_await slide(missile, to);
    end_missile(missile);
}

// First collects the ways, then starts all missiles at once without waiting. It adds to
// `missiles_` and `flights_` and clears neither, so those of an earlier cast must be dropped
// before: a finished flight left there would count as a landing.
void FlatView::launch(const SkillCast& cast) {
    std::vector<Flight> ways;
    // Mirrors the row: 0 gives 9, and 9 gives 0.
    const int home_row = cast.from.y, far_row = 9 - home_row;
    const bool wing_of_three = cast.from.x == 3;
    switch (script_.launch) {
        case Launch::single:
            ways.push_back({cast.from, cast.target});
            break;
        case Launch::up_to_three:
            // Fewer than three hits give fewer missiles, and no hits give none and no sound.
            for (size_t i = 0; i < std::min<size_t>(cast.hits.size(), 3); ++i) {
                ways.push_back({cast.from, cast.hits[i].square});
            }
            break;
        case Launch::volley:
            // Columns 2 to 4 or 6 to 8. All three fly whatever the hits, which the wait of a
            // volley relies on.
            for (int column = wing_of_three ? 2 : 6, last = column + 2; column <= last; ++column) {
                Square to{far_row, column};
                // The last hit in its file is its target.
                for (const SkillCast::Hit& hit : cast.hits) {
                    if (hit.square.x == column) {
                        to = hit.square;
                    }
                }
                ways.push_back({{home_row, column}, to});
            }
            break;
        case Launch::ring:
            // The middle one of the three files that a volley takes on the same wing.
            ways.push_back({cast.from, {far_row, wing_of_three ? 3 : 7}});
            break;
        case Launch::none:
            break;
    }
    const SkillLook& look = look_of(cast.type);
    // Only `up_to_three` sounds for each missile; a volley sounds once for all three.
    const bool sounds_once = script_.launch != Launch::up_to_three;
    for (size_t i = 0; i < ways.size(); ++i) {
        const Vec3 from = flat().position_of(ways[i].from), to = flat().position_of(ways[i].to);
        const Object missile = missiles_.emplace_back(create_missile(look, Effects, from));
        // The angle is taken from target to start, because the icon points left: a flight straight
        // left gives atan2(0, 3) = 0 and no turn, one straight right gives atan2(0, -3) = 180
        // degrees.
        missile["Icon"].set_local_rotation(
            from_euler({0, 0, std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi}));
        if (!sounds_once || i == 0) {
            play_battle_sound(script_.shot_sound);
        }
        if (script_.shot_sounds_twice && i == 0) {
            play_battle_sound(script_.shot_sound);
        }
        // Kept so that `land` can ask whether it is done and `drop_missiles` can stop it.
        flights_.push_back(run(slide(missile, to)));
    }
}

// The flights stop first, so that no slide still moves a missile that is being ended. With nothing
// in the air it does nothing.
void FlatView::drop_missiles() {
    for (const Running& flight : flights_) {
        flight.stop();
    }
    for (const Object& missile : missiles_) {
        if (missile) {
            end_missile(missile);
        }
    }
    flights_.clear();
    missiles_.clear();
}

// Tells whether an `unpop` comes before the next pass. `next_beat_` is already past the beat being
// played. For thunderforce the damage pass meets `unpop` and gets true, while the Bodyguard pass
// meets the Shield pass and gets false. The heal's value finds its `unpop` beyond `health`.
bool FlatView::unpopped_later() const {
    for (size_t i = next_beat_; i < script_.beats.size(); ++i) {
        const std::optional<Beat> beat = script_.as_told(script_.beats[i]);
        // A beat not told for this cast counts as a wait, which the search passes over.
        switch (beat ? beat->what : Do::wait) {
            case Do::unpop:
                return true;
            case Do::damage:
            case Do::reduce:
            case Do::value:
                return false;
            default:
                break;
        }
    }
    return false;
}

// Plays up to the next `health` or the end of the list. The position lives in `next_beat_`, so a
// second call plays the rest. The cast is held by reference and must outlive the routine.
Routine FlatView::play_beats(const SkillCast& cast) {
    while (next_beat_ < script_.beats.size()) {
        // The step forward comes before the beat is played, as `unpopped_later` counts on it.
        const std::optional<Beat> beat = script_.as_told(script_.beats[next_beat_++]);
        if (!beat) {
            continue;
        }
        if (beat->what == Do::health) {
            co_return;
        }
        co_await play(cast, *beat);
    }
}

Routine FlatView::play(const SkillCast& cast, const Beat& beat) {
    const auto any_landed = [&] { return std::ranges::any_of(flights_, &Running::done); };
    switch (beat.what) {
        case Do::land:
            if (script_.launch == Launch::volley) {
                // Ends only with a landing, so there must be flights: with an empty list it would
                // wait forever.
                while (!any_landed()) {
                    if (beat.seconds > 0) {
                        co_await wait_seconds(beat.seconds);
                    }
                    // Awaited even when the poll is 0, so that the loop gives the frame back.
                    co_await next_frame();
                }
            } else if (script_.launch != Launch::up_to_three) {
                // True at once when nothing was launched.
                co_await wait_until([&] { return std::ranges::all_of(flights_, &Running::done); });
            } else if (!cast.hits.empty() && cast.hits.size() <= 3) {
                // No hits means no flights, and a wait for the first would not end, hence the
                // check. With four hits or more there is no wait, and a `drop` right after takes
                // the missiles away at their start.
                co_await wait_until(any_landed);
            }
            break;
        case Do::drop:
            drop_missiles();
            break;
        case Do::sound:
            play_battle_sound(beat.name);
            break;
        case Do::impact: {
            const std::string effect = *beat.name ? beat.name : name_of(cast);
            if (!beat.on_hits) {
                impacts_.push_back(create_effect(effect, Effects, flat().position_of(cast.target)));
                break;
            }
            const size_t count = script_.launch == Launch::up_to_three ? std::min<size_t>(cast.hits.size(), 3)
                                                                       : cast.hits.size();
            for (size_t i = 0; i < count; ++i) {
                impacts_.push_back(create_effect(effect, Effects, flat().position_of(cast.hits[i].square)));
            }
            break;
        }
        case Do::clear:
            destroy_all(impacts_);
            break;
        case Do::damage:
        case Do::reduce:
        case Do::value:
            co_await pass(cast, beat);
            break;
        case Do::blows:
            for (size_t i = 0; i < cast.hits.size(); ++i) {
                const SkillCast::Hit& hit = cast.hits[i];
                // A hit on the target square needs no second flight, since the first missile ended
                // there.
                const bool bounces = *beat.name && hit.square != cast.target;
                if (bounces) {
                    co_await fly(cast.type, {cast.target, hit.square});
                    play_battle_sound(beat.name);
                }
                if (*beat.name) {
                    flat().mark_with_skill(hit.square, "PunchHit");
                }
                // Awaited inside the loop, so the blows follow one another and the mark stays for
                // the length of its own.
                co_await blow(cast, i, bounces);
                flat().unmark_skill(hit.square);
            }
            break;
        case Do::unpop:
            destroy_all(popups_);
            break;
        case Do::wait:
            co_await wait_seconds(beat.seconds);
            break;
        // `play_beats` returns before it gets here with this beat.
        case Do::health:
            break;
    }
}

// Gathers all popups first, then shows them, at once or one by one. The beat's kind decides the
// number, icon and colour; its pace decides the waits.
Routine FlatView::pass(const SkillCast& cast, const Beat& beat) {
    // Where each popup rises: over a hit piece, or on the target square of a skill of one missile.
    std::vector<std::pair<std::variant<PieceId, Square>, Popup>> popups;
    if (beat.what == Do::reduce) {
        for (const auto& [piece, popup] : effect_popups(board(), cast, beat.name)) {
            popups.emplace_back(piece, popup);
        }
    } else if (beat.what == Do::damage) {
        const std::string icon = *beat.name ? beat.name : name_of(cast);
        for (const SkillCast::Hit& hit : cast.hits) {
            // Every hit shows the same cast value, not a loss of its own.
            popups.emplace_back(hit.piece, Popup{cast.value, "Health", icon, red, '-'});
        }
    } else {
        const SkillLook& look = look_of(cast.type);
        const char* icon = *beat.name ? beat.name : look.status;
        const Popup popup{cast.value, icon, icon,
                          rules::effect_named(icon) ? blue
                          : look.sign < 0           ? red
                                                    : green,
                          look.sign < 0 ? '-' : '+'};
        // One popup on the square, even when the cast hit nobody.
        if (script_.launch == Launch::single) {
            popups.emplace_back(cast.target, popup);
        } else {
            for (const SkillCast::Hit& hit : cast.hits) {
                popups.emplace_back(hit.piece, popup);
            }
        }
    }
    const bool each = beat.pace == Beat::Pace::each || (beat.pace == Beat::Pace::each_on_opposing &&
                                                        rules::side_of(cast.caster) == Side::Enemy);
    const PopupEnd end = unpopped_later() ? PopupEnd::when_destroyed : PopupEnd::by_itself;
    // Popups held from the pass before go now, if no `unpop` took them.
    destroy_all(popups_);
    for (const auto& [on, popup] : popups) {
        // Read when the popup is made, so with `each` a panel that moved during the waits is met
        // where it is now.
        const Vec3 over = std::holds_alternative<PieceId>(on) ? flat().panel(std::get<PieceId>(on)).position()
                                                              : flat().position_of(std::get<Square>(on));
        const Object made = pop(popup, over, beat.stays > 0 ? PopupEnd::when_destroyed : end);
        // A coming `unpop` wins over `stays`: the popup is held for it and gets no timer.
        // Otherwise `stays`, such as 1.25 for the told Shield value, ends it.
        if (end == PopupEnd::when_destroyed) {
            popups_.push_back(made);
        } else if (beat.stays > 0) {
            made.destroy_after(beat.stays);
        }
        // Three popups at 0.5 seconds take 1.5 here, but 0.5 in all when they rise together.
        if (each) {
            co_await wait_seconds(beat.seconds);
        }
    }
    if (!each && beat.seconds > 0) {
        co_await wait_seconds(beat.seconds);
    }
}

} // namespace client
