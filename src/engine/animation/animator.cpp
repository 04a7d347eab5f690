/*
 * Plays a controller's clips as a state machine that writes into the poses of nodes. Each late
 * frame advances the time, follows at most one transition, ends or chains a clip that has run out,
 * and then applies the tracks. Hooks run on entering and leaving a state and may rewind the
 * animator, so entered_ is tested again after each step that can call one.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/clips.h"
#include "engine/core/component_type.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {

namespace {

void apply(const Track& track, float time, const Object& target) {
    // The array below is indexed by the value of the property, so both orders must change
    // together. Its null entry must belong to a property that has its own branch.
    const Track::Key key = track.at(time);
    Pose& pose = target.node().pose;
    // In the order of `Property`.
    float* const numbers[] = {&pose.offset.x,  &pose.offset.y, &pose.offset.z,  nullptr,
                              &pose.scale.x,   &pose.scale.y,  &pose.degrees.z, &pose.degrees.x,
                              &pose.degrees.y, &pose.tint.a};
    if (track.property == Property::picture) {
        target.set_picture(key.picture);
    } else if (track.property == Property::color) {
        // The alpha is kept, so a color track and an alpha track on one target do not overwrite
        // each other.
        pose.tint = key.color.with_alpha(pose.tint.a);
    } else if (track.property == Property::scale) {
        pose.scale = Vec3(key.number);
    } else {
        *numbers[static_cast<int>(track.property)] = key.number;
    }
}

} // namespace

void Animator::play(Controller new_controller) {
    controller = std::move(new_controller);
    rewind();
}

void Animator::trigger(std::string_view name) {
    // A hidden object takes no triggers. A shown one keeps each name until a transition uses it
    // up, and the same name set twice counts once.
    if (object().shown()) {
        triggers_.emplace(name);
    }
}

void Animator::set_bool(const std::string& name, bool value) {
    if (value) {
        flags_.insert(name);
    } else {
        flags_.erase(name);
    }
}

bool Animator::get_bool(const std::string& name) const {
    return flags_.contains(name);
}

std::string Animator::state_name() const {
    return controller ? clip().name : std::string();
}

float Animator::state_length() const {
    return controller ? clip().length : 0;
}

const Clip& Animator::clip() const {
    return controller.clips().states.at(state_);
}

void Animator::on_shown(bool shown) {
    if (!shown) {
        rewind();
    }
}

void Animator::rewind() {
    // With entered_ false, the next late frame enters state 0 afresh. No exit hook is called for
    // the state that is dropped.
    clear_pose();
    state_ = 0;
    entered_ = finished_ = false;
    triggers_.clear();
    flags_.clear();
}

void Animator::on_late_frame() {
    if (!controller) {
        return;
    }
    // Each hook may hide the object or swap the controller, which rewinds the animator.
    if (entered_) {
        time_ += world().time.delta * speed;
    } else {
        change_state(0);
        // Set after change_state, which puts the time to 0.
        time_ = phase;
    }
    if (entered_) {
        follow_transitions();
    }
    // Time beyond the end is not carried over: a clip of 1 second that has reached 1.2 starts its
    // successor at 0.
    if (entered_ && !finished_ && !clip().loop && time_ >= clip().length) {
        if (clip().next) {
            change_state(*clip().next);
        } else {
            // Set before the hook, so that a later change_state does not call on_exit a second
            // time. The last pose is applied first, so the hook finds it in place.
            finished_ = true;
            apply_pose();
            call_hook(clip(), &StateHook::on_exit);
        }
    }
    if (entered_) {
        apply_pose();
    }
}

void Animator::follow_transitions() {
    for (const Transition& way : controller.clips().transitions) {
        if (way.from && *way.from != state_) {
            continue;
        }
        // A trigger is used up and may restart the current state. A flag stays set, so a way to
        // the current state is skipped; otherwise it would restart the clip each frame.
        const bool taken = way.flag.empty() ? triggers_.erase(way.trigger) > 0
                                            : way.to != state_ && flags_.contains(way.flag) == way.flag_value;
        if (taken) {
            change_state(way.to);
            return;
        }
    }
}

void Animator::change_state(size_t next) {
    if (entered_ && !finished_) {
        call_hook(clip(), &StateHook::on_exit);
        // The exit hook has rewound the animator, and the controller may be another, so the index
        // of the next state no longer applies.
        if (!entered_) {
            return;
        }
    }
    clear_pose();
    state_ = next;
    time_ = 0;
    entered_ = true;
    finished_ = false;
    // Each track adds one entry, even if its target is not found, so that targets and tracks share
    // their index.
    for (const Track& track : clip().tracks) {
        targets_.push_back(track.target.empty() ? object() : object()[track.target]);
    }
    call_hook(clip(), &StateHook::on_enter);
}

void Animator::call_hook(const Clip& of, void (StateHook::*event)(float)) {
    if (!of.hook) {
        return;
    }
    // The last living component that fits is used; if there is none, one is created and added.
    Component* found = nullptr;
    for (const auto& component : object().components()) {
        found = component->alive() && of.hook->covers(*component) ? component.get() : found;
    }
    auto* hook = dynamic_cast<StateHook*>(found ? found : &object().add(of.hook->create()));
    if (!hook) {
        throw Error("{} is no state hook", of.hook->name);
    }
    // A hook that fails is logged, and the animator goes on as if it had done its work.
    hook->guarded([&] { (hook->*event)(of.length); });
}

void Animator::apply_pose() {
    const Clip& current = clip();
    // A loop of 2 seconds at time 5 is read at 1. The test of the length avoids a division by
    // zero.
    const float time = current.loop && current.length > 0 ? std::fmod(time_, current.length) : time_;
    // Sped up, a slow loop is slow no longer: a pointer that bobs to point the way has to move smoothly. Held
    // at speed 0 it is as still as anything else, and may be kept with what stands still round it.
    const bool ambient = current.ambient && speed <= 1 && speed > 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i]) {
            apply(current.tracks[i], time, targets_[i]);
            targets_[i].node().pose.ambient = ambient;
        }
    }
}

void Animator::clear_pose() {
    for (const Object& target : std::exchange(targets_, {})) {
        if (target) {
            target.node().pose = {};
        }
    }
}

ENGINE_COMPONENT(Animator, controller, speed, phase);

} // namespace engine
