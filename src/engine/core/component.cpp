/*
 * Ties components to their object and to the world, which starts their routines and carries out
 * their removal.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "support/log.h"

namespace engine {

Running Component::run(Routine routine) {
    return world().scheduler.start(std::move(routine), *this);
}

// Does nothing on a component that is unattached or already removed, so repeated calls do no harm.
void Component::remove() {
    if (alive()) {
        world().doom(*this);
    }
}

bool Component::guarded(const std::function<void()>& work) const {
    try {
        work();
        // Only exceptions derived from `std::exception` stop here; others pass through.
        return true;
    } catch (const std::exception& failure) {
        support::log::error("{}, {}: {}", world().scene_name(),
                            node_ ? object().path() : "a destroyed object", failure.what());
        return false;
    }
}

// The node takes shared ownership, and the returned reference is good as long as someone holds the
// component.
Component& Component::attach(std::shared_ptr<Component> component, Node& node) {
    component->node_ = &node;
    return *node.components.emplace_back(std::move(component));
}

} // namespace engine
