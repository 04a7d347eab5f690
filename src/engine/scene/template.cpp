/*
 * Makes objects by cloning the one child of a shared prototype and adding the clone to the world.
 */
#include "engine/scene/template.h"

#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/scene_builder.h"

namespace engine {

Node& Template::node() const {
    if (!prototype_) {
        throw Error("use of a template that is unset");
    }
    return *prototype_->holder->children.front();
}

Vec2 Template::size() const {
    return node().size;
}

const std::string& Template::name() const {
    return node().name;
}

Object Template::instantiate(const Object& parent) const {
    const auto made = clone(node());
    Node& place = parent ? parent.node() : world().root();
    // Passes on how far the real parent differs from the canvas of the design: a parent of 2000 by
    // 1080 against 1920 by 1080 gives 80 and 0.
    made->follow_parent(place.size - prototype_->holder->size);
    place.adopt(made);
    // The hook runs when the clone has its parent but has not yet entered the world.
    if (world().on_instantiate) {
        world().on_instantiate(Object(made.get()));
    }
    world().enter(*made);
    return Object(made.get());
}

Object Template::instantiate(const Object& parent, Vec3 world_position) const {
    const Object made = instantiate(parent);
    made.set_position(world_position);
    return made;
}

} // namespace engine
