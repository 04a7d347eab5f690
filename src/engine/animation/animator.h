#pragma once

#include <set>

#include "engine/animation/controller.h"
#include "engine/core/component.h"

namespace engine {

struct Clip;

/// Hears of a state that names it: `<state hook="SetActiveFalse">`. The animator puts it on its own object.
/// A state that does not loop is left when it ends, also when no other follows.
class StateHook : public Component {
public:
    virtual void on_enter(float /*length*/) {}
    virtual void on_exit(float /*length*/) {}
};

/// Plays a controller on its object, from the default state whenever it is assigned or the object is shown.
class Animator : public Component {
public:
    /// None clears the animation and its pose.
    void play(Controller new_controller);

    /// Dropped while the object is hidden; otherwise it waits for a transition that takes it.
    void trigger(std::string_view name);
    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;

    std::string state_name() const;
    float state_length() const;
    /// True once a state that neither loops nor leads on has played to its end.
    bool finished() const { return finished_; }

    /// Set by scenes; code calls `play`.
    Controller controller;
    float speed = 1;
    /// Seconds into the default state at which it begins, to keep a crowd out of step.
    float phase = 0;

private:
    void on_late_frame() override;
    void on_shown(bool shown) override;

    void rewind();
    void follow_transitions();
    void change_state(size_t next);
    void call_hook(const Clip& clip, void (StateHook::*event)(float));
    void apply_pose();
    void clear_pose();
    const Clip& clip() const;

    size_t state_ = 0;
    float time_ = 0;
    bool entered_ = false;
    bool finished_ = false;
    std::set<std::string, std::less<>> triggers_, flags_;
    /// The object of each track of the current state.
    std::vector<Object> targets_;
};

} // namespace engine
