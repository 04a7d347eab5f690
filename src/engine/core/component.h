#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Frame;
struct Placement;

/// A piece of behaviour or looks on an object. `ENGINE_COMPONENT` makes a class available to scenes.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object object() const { return Object(node_); }
    bool alive() const { return node_ && !removed_; }

    /// Another component of the same object; an error when there is none.
    template <class T>
    T& sibling() const {
        return object().get<T>();
    }

    /// Runs the routine to its first wait. It goes on while the object is hidden and ends with this
    /// component.
    Running run(Routine routine);

    /// Takes this component off its object.
    void remove();

    /// Logs an error that `work` raises with scene and object, and then returns false.
    bool guarded(const std::function<void()>& work) const;

    /// Puts a component on an object without telling the world.
    static Component& attach(std::shared_ptr<Component> component, Node& node);

protected:
    /// The whole scene or copy exists and its fields are set. Called on inactive objects too.
    virtual void on_create() {}
    /// Before the first frame in which the object is shown, in the order of creation.
    virtual void on_start() {}
    virtual void on_frame() { idle_ |= frame; }
    /// After the routines.
    virtual void on_late_frame() { idle_ |= late_frame; }
    /// `Time::fixed_step` apart, however long frames take.
    virtual void on_fixed_step() { idle_ |= fixed_step; }
    virtual void on_shown(bool /*shown*/) {}
    /// The window has gained or lost the player's attention.
    virtual void on_focus(bool /*focused*/) {}
    virtual void on_destroy() {}

    virtual void draw(Frame&, const Placement&) {}
    /// Draws on top of the object's children.
    virtual void draw_above(Frame&, const Placement&) {}

private:
    friend class World;
    friend struct Node;
    friend struct Painter;

    /// The calls that a class has not overridden; the world stops making them.
    enum Call { frame = 1, late_frame = 2, fixed_step = 4 };

    Node* node_ = nullptr;
    int idle_ = 0;
    bool started_ = false;
    bool removed_ = false;
};

} // namespace engine
