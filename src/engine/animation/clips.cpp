/*
 * Turns a controller's XML element into the `Clips` that animators share, and works out track
 * values at a given time. `read_clips` gathers the state names first, then reads states and
 * transitions through `ClipReader`, which replaces each name with an index into `Clips::states`.
 * Each state reads its tracks, and each track its keys. At play time `Track::at` finds the keys
 * around a moment and blends them along the curve that `eased` gives.
 */
#include "engine/animation/clips.h"

#include <algorithm>

#include "engine/animation/controller.h"
#include "engine/core/component_type.h"
#include "engine/core/error.h"
#include "engine/scene/xml_source.h"
#include "support/text.h"

namespace engine {

namespace {

// Splits at the first colon, so "0.5: 12" becomes time 0.5 with number 12. The property decides
// which one of the three value members is filled; the other two keep their defaults.
Track::Key read_key(std::string_view text, Property property, const Bundle* at_hand) {
    const size_t colon = text.find(':');
    if (colon == text.npos) {
        throw Error("the key \"{}\" is not \"time: value\"", text);
    }
    Track::Key key{.time = parse<float>(support::trim(text.substr(0, colon)))};
    const Attribute value{.text = support::trim(text.substr(colon + 1)), .bundle = at_hand};
    if (property == Property::picture) {
        read(key.picture, value);
    } else if (property == Property::color) {
        read(key.color, value);
    } else {
        read(key.number, value);
    }
    return key;
}

Track read_track(const Element& element, const Bundle* at_hand) {
    element.expect("track", {"target", "property", "ease", "keys"});
    Track track{.target = std::string(element["target"])};
    // The choice is cast straight to the enum, so these names must stand in the order of
    // `Property`, and those below in the order of `Ease`. A new enumerator needs its name at the
    // same place.
    track.property = Property(
        read_choice({element["property"]}, {"x", "y", "z", "scale", "scale_x", "scale_y", "rotation",
                                            "rotation_x", "rotation_y", "alpha", "color", "picture"}));
    track.ease =
        Ease(read_choice({element.get("ease", "linear")}, {"linear", "smooth", "in", "out", "back", "step"}));
    for (const std::string& key : support::split(element["keys"], ';')) {
        // Blank pieces are skipped, so a semicolon after the last key does no harm.
        if (!support::trim(key).empty()) {
            track.keys.push_back(read_key(key, track.property, at_hand));
        }
    }
    // `Track::at` relies on both rules: it takes the first and last key without a test and
    // searches by time. Equal times pass, and make the value jump at that moment.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw Error("a track needs keys, in the order of their times");
    }
    return track;
}

/// Reads the states and transitions of one controller, which name each other.
struct ClipReader {
    const Bundle* at_hand;
    // Views into the elements' text, so the reader must not outlive the controller element it
    // reads.
    std::vector<std::string_view> state_names;

    // An empty name gives none, an unknown one an error. When two states share a name, the first
    // is found.
    std::optional<size_t> state_named(std::string_view name) const {
        if (name.empty()) {
            return std::nullopt;
        }
        const auto found = std::ranges::find(state_names, name);
        if (found == state_names.end()) {
            throw Error("no state \"{}\"", name);
        }
        return found - state_names.begin();
    }

    Clip read_state(const Element& element) const {
        element.expect("state", {"name", "length", "loop", "ambient", "next", "hook"});
        Clip clip{.name = std::string(element["name"]),
                  .length = parse<float>(element.get("length", "0")),
                  .loop = parse<bool>(element.get("loop", "false")),
                  .ambient = parse<bool>(element.get("ambient", "false")),
                  .next = state_named(element["next"]),
                  .hook = element["hook"].empty() ? nullptr : &ComponentType::named(element["hook"])};
        for (const Element& track : element.children()) {
            track.located([&] { clip.tracks.push_back(read_track(track, at_hand)); });
        }
        return clip;
    }

    Transition read_transition(const Element& element) const {
        element.expect("transition", {"from", "to", "trigger", "bool", "is"});
        // `from` may be left out, but `to` may not: `value()` throws when it is empty.
        return {.from = state_named(element["from"]),
                .to = state_named(element["to"]).value(),
                .trigger = std::string(element["trigger"]),
                .flag = std::string(element["bool"]),
                .flag_value = parse<bool>(element.get("is", "true"))};
    }
};

} // namespace

std::string Controller::name() const {
    return clips_ ? clips_->name : std::string();
}

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::smooth:
            return t * t * (3 - 2 * t);
        case Ease::in:
            return t * t;
        case Ease::out:
            return 1 - left * left;
        case Ease::back:
            // Starts at 0 and ends at 1 but passes 1 on the way: at t = 0.5 it gives 1 - 0.25 *
            // (1.35 - 1.7) = 1.0875.
            return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::step:
            return t < 1 ? 0 : 1;
        default:
            return t;
    }
}

// Before the first key the first one holds, and from the last key on the last one. With linear
// keys 0: 0 and 2: 10, time 0.5 gives t = 0.25 and the number 2.5.
Track::Key Track::at(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end()) {
        return after == keys.begin() ? keys.front() : keys.back();
    }
    const Key& before = *(after - 1);
    // Never divides by zero: `upper_bound` makes `after` later than `time`, and `before` is not
    // later than it.
    const float t = eased(ease, (time - before.time) / (after->time - before.time));
    // Pictures cannot be blended, so the earlier key's picture stays until the next key is
    // reached.
    return {time, before.number + (after->number - before.number) * t, mix(before.color, after->color, t),
            before.picture};
}

std::shared_ptr<const Clips> read_clips(const Element& controller, const Bundle* at_hand) {
    ClipReader reader{at_hand};
    for (const Element& child : controller.children()) {
        if (child.name() == "state") {
            // All names are known before any state is read, so `next` may name a later state.
            // States are stored below in this same order, which makes a name's position the
            // state's index.
            reader.state_names.push_back(child["name"]);
        }
    }
    if (reader.state_names.empty()) {
        controller.located([] { throw Error("a controller needs a state"); });
    }
    auto clips = std::make_shared<Clips>(std::string(controller["name"]));
    for (const Element& child : controller.children()) {
        child.located([&] {
            if (child.name() == "state") {
                clips->states.push_back(reader.read_state(child));
            } else {
                clips->transitions.push_back(reader.read_transition(child));
            }
        });
    }
    return clips;
}

} // namespace engine
