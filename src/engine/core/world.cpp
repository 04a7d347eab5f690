/*
 * Owns the scene tree and advances it one frame per tick(): input, starting components, fixed
 * steps, frame calls, routines, a requested scene change, late calls and removal, in that order.
 * New components pass through enter(), which queues them until start_components() finds them shown
 * and adds them to the call lists. Destruction only marks things; reap() takes them out once no
 * call list is being walked. Component callbacks run inside guarded().
 */
#include "engine/core/world.h"

#include <algorithm>
#include <random>

#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/scene/scene_builder.h"
#include "engine/ui/controls.h"
#include "support/log.h"

namespace engine {

namespace {

// In seconds. After a stall of 3 seconds the game advances by 0.1, before scaling, instead of
// catching up.
constexpr double longest_frame = 0.1;

World* current_world = nullptr;

/// Doomed objects included.
void collect_components(const Node& node, std::vector<std::shared_ptr<Component>>& components) {
    components.insert(components.end(), node.components.begin(), node.components.end());
    for (const auto& child : node.children) {
        collect_components(*child, components);
    }
}

// The result is a snapshot that shares ownership, so callbacks may add or remove nodes and
// components while a caller walks it.
std::vector<std::shared_ptr<Component>> components_below(const Node& node) {
    std::vector<std::shared_ptr<Component>> components;
    collect_components(node, components);
    return components;
}

} // namespace

struct World::Dice : std::mt19937 {
    using std::mt19937::mt19937;
};

World& world() {
    if (!current_world) {
        throw Error("there is no world");
    }
    return *current_world;
}

World::World(Bundle builtin, Mixer& mixer, unsigned seed)
    : assets(std::move(builtin)),
      mixer(mixer),
      root_(std::make_shared<Node>()),
      controls_(std::make_unique<Controls>()),
      dice_(std::make_unique<Dice>(seed)) {
    root_->shown = true;
    root_->size = canvas_;
    // Until this line world() does not answer for this world, so the members built above must not
    // rely on it.
    current_world = this;
}

World::~World() {
    // The components' on_destroy runs during this removal and may call world(), so the pointer is
    // cleared only afterwards.
    Object(root_.get()).destroy_children();
    reap();
    current_world = nullptr;
}

void World::tick(const Input& input, double seconds) {
    // Compared before input_ is overwritten, since it still holds the last frame's state.
    const bool focus_changed = input.focused != input_.focused;
    input_ = input;
    input_.pointer.position = to_canvas(input.pointer.position);
    // What keeps to an edge of the canvas keeps to that edge of the window, whatever its shape.
    root_->resize(visible_size());
    // Capped first, then scaled: 0.25 seconds at a scale of 2 give a delta of 0.2, while the
    // steady clock below gains the full 0.25.
    time.delta = static_cast<float>(std::min(seconds, longest_frame)) * time.scale;
    time.game += time.delta;
    time.steady += seconds;
    ++time.frame;

    if (focus_changed) {
        // Walks the whole tree, so components that are hidden or not yet started are told as well.
        for (const auto& component : components_below(*root_)) {
            component->guarded([&] { component->on_focus(input.focused); });
        }
    }
    controls_->dispatch(input_);
    start_components();
    // Time short of a full step is carried into the next frame: if the step were 0.02, a delta of
    // 0.05 would run two steps and leave 0.01.
    for (unstepped_ += time.delta; unstepped_ >= Time::fixed_step; unstepped_ -= Time::fixed_step) {
        call_each(stepped_, Component::fixed_step, &Component::on_fixed_step);
    }
    call_each(framed_, Component::frame, &Component::on_frame);
    scheduler.resume_due();
    if (next_scene_) {
        change_scene();
    }
    heap_.tick(time.frame);
    // Components that were created during the frame or came with a new scene get their on_start
    // before their first late call.
    start_components();
    call_each(late_framed_, Component::late_frame, &Component::on_late_frame);
    reap();
}

void World::start_components() {
    // Starting one may create or show others, which then start in the same frame.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < unstarted_.size(); ++i) {
            // Holds its own reference, because on_start may append to unstarted_ and move its
            // storage.
            const auto component = unstarted_[i];
            // A hidden component stays in the queue, so its on_start waits until the object is
            // first shown.
            if (component->started_ || !component->alive() || !component->node_->shown) {
                continue;
            }
            // Marked before the call so that it cannot start twice. The further pass is for
            // components earlier in the list that this one may have brought into view.
            again = component->started_ = true;
            for (Components* list : {&framed_, &late_framed_, &stepped_}) {
                list->push_back(component);
            }
            component->guarded([&] { component->on_start(); });
        }
        std::erase_if(unstarted_,
                      [](const auto& component) { return component->started_ || !component->alive(); });
    }
}

void World::call_each(Components& components, Component::Call call, void (Component::*member)()) {
    // Components created by these callbacks go to unstarted_ and not into this list, so the
    // iterators stay valid.
    for (const auto& component : components) {
        if (component->alive() && component->node_->shown) {
            component->guarded([&] { (*component.*member)(); });
        }
    }
    // A component with this call's bit in idle_ leaves the list for good, as start_components()
    // adds each component only once.
    std::erase_if(components,
                  [call](const auto& component) { return component->idle_ & call || !component->alive(); });
}

void World::enter(Node& node) {
    // Done first, so that on_create already finds the right shown flags.
    node.update_shown();
    for (const auto& component : components_below(node)) {
        enter(*component);
    }
}

void World::enter(Component& component) {
    unstarted_.push_back(component.shared_from_this());
    component.guarded([&] { component.on_create(); });
}

void World::doom(Node& node) {
    // The exchange makes a second call harmless. Descendants are not marked themselves; reap()
    // retires them together with this node.
    if (!std::exchange(node.doomed, true)) {
        doomed_.emplace_back(&node);
    }
}

void World::doom(Component& component) {
    component.removed_ = true;
    removed_.push_back(component.shared_from_this());
}

void World::doom_after(const Object& object, float seconds) {
    // Due in game time, so the delay stretches or shrinks with time.scale.
    doomed_later_.emplace_back(time.game + seconds, object);
}

void World::retire(Component& component) {
    // A null node_ marks a component as retired, so on_destroy runs once even if both the
    // component and its object were doomed.
    if (component.node_) {
        component.guarded([&] { component.on_destroy(); });
        component.node_ = nullptr;
    }
}

void World::reap() {
    std::erase_if(doomed_later_, [this](const auto& entry) {
        if (entry.first <= time.game) {
            entry.second.destroy();
        }
        // An entry stays until its object is really gone. One that is due may be destroyed again
        // in the next pass, which doom() ignores.
        return !entry.second;
    });
    // An on_destroy, or a local freed with its routine, may doom more. Each list is emptied before
    // it is walked, so additions land in a fresh one and are handled by another round.
    do {
        for (const auto& component : std::exchange(removed_, {})) {
            if (Node* node = component->node_) {
                retire(*component);
                std::erase(node->components, component);
            }
        }
        for (const Object& object : std::exchange(doomed_, {})) {
            // The object may already have gone together with a doomed ancestor, in which case its
            // weak handle tests false.
            if (object) {
                for (const auto& component : components_below(object.node())) {
                    retire(*component);
                }
                object.node().detach();
            }
        }
        scheduler.sweep();
    } while (!doomed_.empty() || !removed_.empty());
}

void World::change_scene() {
    // Clears the request first, so a scene that fails to build is not tried again every frame.
    const std::string name = *std::exchange(next_scene_, std::nullopt);
    BuiltScene scene;
    try {
        // Built before the old scene is touched, so a failure leaves the current one running.
        scene = build_scene(assets, name);
    } catch (const std::exception& failure) {
        support::log::error("{}", failure.what());
        return;
    }
    for (const Object& object : roots()) {
        if (!object.node().kept) {
            object.destroy();
        }
    }
    reap();

    scene_name_ = name;
    heap_.scene_changed(time.frame);
    canvas_ = scene.canvas;
    on_instantiate = {};
    // Collected while the nodes still hang below scene.root, which the loop below empties.
    const auto components = components_below(*scene.root);
    // The nodes are adopted while the root has the scene's own canvas size. The second resize then
    // lets them follow their anchors to the visible size.
    root_->resize(canvas_);
    for (const auto& node : std::exchange(scene.root->children, {})) {
        root_->adopt(node);
        node->update_shown();
    }
    root_->resize(visible_size());
    // Runs only when all nodes are in place, so an on_create can find any object of the new scene.
    for (const auto& component : components) {
        enter(*component);
    }
}

Object World::find(std::string_view name) const {
    // Unlike Object::find, this passes over objects that are not shown.
    return Object(root_->search([name](const Node& node) { return node.shown && node.name == name; }));
}

std::vector<Object> World::find_tagged(std::string_view tag) const {
    std::vector<Object> tagged = Object(root_.get()).find_tagged(tag);
    std::erase_if(tagged, [](const Object& object) { return !object.shown(); });
    return tagged;
}

bool World::key_pressed(Key key) const {
    return std::ranges::count(input_.keys, key) > 0;
}

int World::random_int(int low, int high) {
    // Both ends are included, and low must not exceed high.
    return std::uniform_int_distribution(low, high)(*dice_);
}

float World::random_float(float low, float high) {
    // Scaling a draw between 0 and 1 puts no condition on the bounds: equal ones give low, and
    // reversed ones work too.
    return low + (high - low) * std::uniform_real_distribution(0.f, 1.f)(*dice_);
}

} // namespace engine
