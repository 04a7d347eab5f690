#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Component;
class Picture;
struct Node;

[[noreturn]] void raise_missing_component(const std::type_info& type, const Node* on);

/// A weak handle to a component. It tests false once the component is gone, and using it then is an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& component) : component_(component.weak_from_this()) {}
    explicit Ref(std::weak_ptr<Component> component) : component_(std::move(component)) {}

    /// Null when the component is gone.
    T* get() const {
        T* component = static_cast<T*>(component_.lock().get());
        return component && component->alive() ? component : nullptr;
    }

    T* operator->() const {
        T* component = get();
        if (!component) {
            raise_missing_component(typeid(T), nullptr);
        }
        return component;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Component> component_;
};

/// A weak handle to a thing in the scene. It tests false when it is empty or its object has been destroyed,
/// and using it then is an error. Like a pointer, a const handle can change its object.
class Object {
public:
    Object() = default;
    explicit Object(Node* node);

    /// A new, empty object: the last child of `parent`, or a root of the scene.
    static Object create(std::string name, const Object& parent = {});

    explicit operator bool() const;
    bool operator==(const Object& other) const;

    const std::string& name() const;
    void set_name(std::string name) const;
    const std::string& tag() const;
    /// The names from the root down, for messages.
    std::string path() const;

    /// The object's own flag; it is `shown` when all its ancestors are active too.
    bool active() const;
    bool shown() const;
    void set_active(bool active) const;
    void show() const { set_active(true); }
    void hide() const { set_active(false); }

    // The tree. Searches go depth first from the object itself, and include inactive objects.

    Object parent() const;
    std::vector<Object> children() const;
    /// Empty when there is none.
    Object find(std::string_view name) const;
    /// An error when there is none.
    Object operator[](std::string_view name) const;
    std::vector<Object> find_tagged(std::string_view tag) const;

    enum class Keep { world_pose, local_pose };
    /// Makes it the last child of `parent`, or a root.
    void set_parent(const Object& parent, Keep keep = Keep::world_pose) const;
    /// Draws it above its siblings.
    void bring_to_front() const;

    /// A deep copy with the same local pose; references inside it point into the copy.
    Object copy(const Object& parent) const;
    Object copy(const Object& parent, Vec3 world_position) const;

    /// Lands at the end of the frame, but no search finds the object any more. Harmless on one that is gone.
    void destroy() const;
    void destroy_after(float seconds) const;
    void destroy_children() const;
    /// Lets a root outlive scene loads.
    void keep_across_scenes() const;

    // Place. The position is that of the object's centre; the local one is measured from the parent's.

    Vec3 position() const;
    void set_position(Vec3 position) const;
    /// Moves it in the world's x and y and leaves z alone.
    void move_to(Vec2 position) const;
    Vec3 local_position() const;
    void set_local_position(Vec3 position) const;
    Quat rotation() const;
    void set_rotation(const Quat& rotation) const;
    Quat local_rotation() const;
    void set_local_rotation(const Quat& rotation) const;
    void look_at(Vec3 point) const;
    Vec3 scale() const;
    void set_scale(Vec3 scale) const;
    Vec3 world_scale() const;
    Vec3 to_local(Vec3 world_point) const;
    Vec3 to_world(Vec3 local_point) const;

    Vec2 size() const;
    /// Children follow their anchors.
    void set_size(Vec2 size) const;
    /// The rectangle on the canvas as it is drawn, animation included.
    Rect bounds() const;

    /// The opacity of the object with all its descendants.
    void set_alpha(float alpha) const;
    void set_layer(int layer) const;
    /// Whether the pointer's hit test sees it.
    void set_target(bool target) const;

    // Components.

    /// The first component of that type, or an empty handle.
    template <class T>
    Ref<T> find_component() const {
        for (const auto& component : components()) {
            if (T* match = dynamic_cast<T*>(component.get()); match && match->alive()) {
                return *match;
            }
        }
        return {};
    }

    /// An error when there is none.
    template <class T>
    T& get() const {
        T* component = find_component<T>().get();
        if (!component) {
            raise_missing_component(typeid(T), &node());
        }
        return *component;
    }

    template <class T>
    T& add() const {
        return static_cast<T&>(add(std::make_shared<T>()));
    }
    Component& add(std::shared_ptr<Component> component) const;

    template <class T>
    T& get_or_add() const {
        T* component = find_component<T>().get();
        return component ? *component : add<T>();
    }

    std::span<const std::shared_ptr<Component>> components() const;

    // Short ways to the object's Text, Image and Animator.

    const std::string& text() const;
    void set_text(std::string text) const;
    void set_text(long long number) const { set_text(std::to_string(number)); }
    void set_picture(const Picture& picture) const;
    /// The colour of its image or text.
    void set_color(Color color) const;
    void trigger(std::string_view name) const;

    /// The engine's own view of the object.
    Node& node() const;

private:
    std::weak_ptr<Node> node_;
};

} // namespace engine
