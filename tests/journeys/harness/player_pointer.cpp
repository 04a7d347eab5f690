/*
 * Turns names and objects into points, and plays taps, drags and typing as input over several
 * frames. A tap on an object first waits until it rests and a hit test finds it, scrolling it into
 * view if needed, and only then presses and releases. Points stay in canvas units until they are
 * written to the input, which holds window units. Typing builds on the focus that a tap on the
 * field has given.
 */
#include "engine/core/node.h"
#include "journeys/harness/player.h"

namespace journey {

namespace {

// Climbs through the parents. An object lies within itself, and an empty one within nothing.
bool lies_within(Object object, const Object& ancestor) {
    while (object && object != ancestor) {
        object = object.parent();
    }
    return bool(object);
}

/// As a player would with the wheel.
void scroll_into_view(const Object& object) {
    const Ref<Scroller> scroller = find_upwards<Scroller>(object.parent());
    if (!scroller) {
        return;
    }
    const Rect view = scroller->object().bounds();
    // The centre has to lie 10 units inside each edge: a view 200 high takes centres up to 90 from
    // its middle. An object within that is left where it is; another is brought to the middle.
    if (!Rect::around(view.centre(), view.size() - 20.f).contains(object.bounds().centre())) {
        scroller->scroll_to(scroller->offset() + scroller->along(object.bounds().centre() - view.centre()));
    }
}

} // namespace

// Each step searches from the matches of the step before, so "dialog/button" gives the shown
// buttons of all shown dialogs with that name. When such scopes lie within one another, an object
// can be listed twice.
std::vector<Object> Player::find_all(const std::string& name) const {
    std::vector<Object> found{Object(&world().root())};
    for (const std::string& step : support::split(name, '/')) {
        for (const Object& scope : std::exchange(found, {})) {
            scope.node().search([&](Node& node) {
                if (node.shown && node.name == step) {
                    found.emplace_back(&node);
                }
                return false;
            });
        }
    }
    return found;
}

Object Player::find(const std::string& name) const {
    const std::vector<Object> all = find_all(name);
    return all.empty() ? Object() : all.front();
}

bool Player::can_reach(const Object& object) const {
    const Vec2 point = object.bounds().centre();
    const std::vector<Object> targets = world().hit_test(point);
    if (targets.empty() || !Rect::around({0, 0}, world().visible_size()).contains(point)) {
        return false;
    }
    // An object that is no target itself, such as a caption, is reached through the one that it lies on.
    return lies_within(targets.front(), object) ||
           (!object.node().target && lies_within(object, targets.front()));
}

// Asks that the centre has moved less than 4 units since the look before, so that an object still
// sliding in is not tapped where it no longer is. `last` starts far away, so that the first look
// fails and at least one frame is played. Ends without a point after 10 s of game time, or as soon
// as the object is gone.
std::optional<Vec2> Player::point_to_reach(const Object& object) {
    Vec2 last(1e9f);
    for (const double end = world().time.steady + 10; object && world().time.steady < end; frame()) {
        scroll_into_view(object);
        const Vec2 point = object.bounds().centre();
        if (glm::distance(std::exchange(last, point), point) < 4 && object.shown() && can_reach(object)) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 Player::reach(const Object& object) {
    // Taken before frames are played, since the object may be gone when the message needs its
    // path.
    const std::string path = object.path();
    if (const std::optional<Vec2> point = point_to_reach(object)) {
        return *point;
    }
    const std::vector<Object> targets = object ? world().hit_test(object.bounds().centre()) : std::vector<Object>();
    fail(fmt::format("cannot reach {}: {}", path,
                     !object || !object.shown() ? "it is gone"
                     : targets.empty()          ? "nothing takes taps there"
                                                : targets.front().path() + " is in the way"));
}

void Player::tap(const std::string& name) {
    wait_for(name);
    const std::vector<Object> all = find_all(name);
    // Of several objects with this name, the first that can be reached now is tapped. When none
    // can, the first of all is waited for.
    const auto reachable =
        std::ranges::find_if(all, [this](const Object& object) { return can_reach(object); });
    tap(reachable == all.end() ? all.front() : *reachable);
}

void Player::tap(const Object& object) {
    tap_at(reach(object));
}

void Player::tap_at(Vec2 point) {
    press(point);
    release();
}

// A tap holds the pointer for a frame before it lets go; here one tick sees both the press and the
// release, with nothing held.
void Player::click(const std::string& name) {
    input_.pointer = {.position = world().to_window(reach(wait_for(name))), .held = false, .pressed = true,
                      .released = true};
    frame();
    frame();
}

void Player::hold(const Object& object, float seconds) {
    press(reach(object));
    wait(seconds);
    release();
}

void Player::drag(const Object& object, Vec2 to, float pause) {
    press(reach(object));
    wait(pause);
    move(to);
    release();
}

void Player::type(const std::string& field, const std::string& text) {
    tap(field);
    // The name is looked up anew, as the tap has played frames in which the field may have gone.
    if (!type_into_tapped(find(field), text)) {
        fail(fmt::format("{} went with the tap that was to focus it", field));
    }
}

void Player::type(const Object& field, const std::string& text) {
    const std::string path = field.path();
    tap(field);
    if (!type_into_tapped(field, text)) {
        fail(fmt::format("{} went with the tap that was to focus it", path));
    }
}

// Returns false without a throw both when no point is found and when the field goes with the tap.
bool Player::type_unless_gone(const Object& field, const std::string& text) {
    const std::optional<Vec2> point = point_to_reach(field);
    if (point) {
        tap_at(*point);
    }
    return point && type_into_tapped(field, text);
}

bool Player::type_into_tapped(const Object& field, const std::string& text) {
    if (!field) {
        return false;
    }
    replace_typed(field.get<TextField>().value.size(), text);
    return true;
}

// Sends End and then a backspace for each byte, so that deleting starts behind the text: a length
// of 3 gives End and three backspaces. The new text goes with them in the same frame.
void Player::replace_typed(size_t length, const std::string& text) {
    input_.keys.assign(length + 1, Key::backspace);
    input_.keys.front() = Key::end;
    input_.text = text;
    frame();
}

void Player::press_key(Key key) {
    input_.keys.push_back(key);
    frame();
}

void Player::send(std::vector<InputEvent> events) {
    for (InputEvent& event : events) {
        event.position = world().to_window(event.position);
        events_.push(std::move(event));
    }
    // One frame need not take the whole queue.
    while (!events_.empty()) {
        frame();
    }
    frame();
}

void Player::press(Vec2 point) {
    input_.pointer = {.position = world().to_window(point), .held = true, .pressed = true};
    frame();
}

void Player::move(Vec2 point, float seconds) {
    const Vec2 from = input_.pointer.position, to = world().to_window(point);
    const int frames = std::max(static_cast<int>(seconds * static_cast<float>(world().time.frame_cap)), 1);
    for (int i = 1; i <= frames; ++i) {
        input_.pointer.position = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        frame();
    }
}

// Lets go where the last press or move has left the pointer.
void Player::release() {
    input_.pointer.held = false;
    input_.pointer.released = true;
    frame();
    // A request that the tap has sent is answered in the next frame.
    frame();
}

} // namespace journey
