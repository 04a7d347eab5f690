#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

class Bundle;
class Element;
struct ComponentType;

enum class Property {
    x,
    y,
    z,
    scale,
    scale_x,
    scale_y,
    rotation,
    rotation_x,
    rotation_y,
    alpha,
    color,
    picture
};
enum class Ease { linear, smooth, in, out, back, step };

/// Bends a progress from 0 to 1; `back` overshoots a little before it settles.
float eased(Ease ease, float t);

/// One property of one object over time.
struct Track {
    struct Key {
        float time = 0;
        float number = 0;
        Color color;
        Picture picture;
    };

    /// A descendant's name; empty for the animator's own object.
    std::string target;
    Property property = Property::x;
    Ease ease = Ease::linear;
    std::vector<Key> keys;

    Key at(float time) const;
};

/// A state of a controller.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// A slow loop that only decorates, such as a bob or a twinkle; see `Placement::ambient`. Played faster
    /// than its own pace, it is not.
    bool ambient = false;
    /// Entered when this one ends. Without one the last pose stays.
    std::optional<size_t> next;
    const ComponentType* hook = nullptr;
    std::vector<Track> tracks;
};

struct Transition {
    /// Empty for any state.
    std::optional<size_t> from;
    size_t to = 0;
    /// One of the two is set.
    std::string trigger, flag;
    bool flag_value = true;
};

/// What a `Controller` holds. The first state is the default.
struct Clips {
    std::string name;
    std::vector<Clip> states;
    std::vector<Transition> transitions;
};

std::shared_ptr<const Clips> read_clips(const Element& controller, const Bundle* at_hand);

} // namespace engine
