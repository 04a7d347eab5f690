#pragma once

#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/heap.h"
#include "engine/core/input.h"
#include "engine/core/scheduler.h"

namespace engine {

class Controls;

/// The clocks of a frame, in seconds.
struct Time {
    static constexpr float fixed_step = 0.02f;

    /// Game time, which `scale` speeds up and which skips no more than a blink after a stall.
    float delta = 1.f / 30;
    double game = 0;
    float scale = 1;
    /// Real time since the start.
    double steady = 0;
    long frame = 0;
    /// Frames a second that the main loop keeps to.
    int frame_cap = 30;
};

/// The running scene and everything that it shares. There is one at a time: `world()`.
class World {
public:
    World(Bundle builtin, Mixer& mixer, unsigned seed);
    World(const World&) = delete;
    ~World();

    /// Plays one frame that follows the last by `seconds`.
    void tick(const Input& input, double seconds);
    void draw(Frame& frame) const;

    /// Takes effect after this frame; the last request wins.
    void load_scene(std::string name) { next_scene_ = std::move(name); }
    const std::string& scene_name() const { return scene_name_; }

    // Scene-wide searches see only objects that are shown.
    Object find(std::string_view name) const;
    std::vector<Object> find_tagged(std::string_view tag) const;
    std::vector<Object> roots() const { return Object(root_.get()).children(); }

    /// The targets under a point of the canvas, topmost first.
    std::vector<Object> hit_test(Vec2 point) const;

    /// The part of the canvas space that the window shows: the whole canvas and more along one axis.
    Vec2 visible_size() const;
    Vec2 to_canvas(Vec2 window_point) const;
    Vec2 to_window(Vec2 canvas_point) const;

    const Input& input() const { return input_; }
    const Pointer& pointer() const { return input_.pointer; }
    bool key_pressed(Key key) const;
    Controls& controls() const { return *controls_; }

    /// Both ends included.
    int random_int(int low, int high);
    float random_float(float low, float high);

    Time time;
    Assets assets;
    Scheduler scheduler;
    Mixer& mixer;
    /// Sees each object that is made from a template, before its components start.
    std::function<void(const Object&)> on_instantiate;

    // For the engine's own use.
    Node& root() const { return *root_; }
    /// Brings a subtree to life that has just been put into the scene.
    void enter(Node& node);
    void enter(Component& component);
    void doom(Node& node);
    void doom(Component& component);
    void doom_after(const Object& object, float seconds);

private:
    using Components = std::vector<std::shared_ptr<Component>>;

    void start_components();
    void call_each(Components& components, Component::Call call, void (Component::*member)());
    void reap();
    void retire(Component& component);
    void change_scene();

    std::shared_ptr<Node> root_;
    std::string scene_name_;
    std::optional<std::string> next_scene_;
    HeapReturn heap_;
    Vec2 canvas_{1920, 1080};
    Input input_;
    std::unique_ptr<Controls> controls_;
    struct Dice;
    std::unique_ptr<Dice> dice_;

    Components unstarted_, framed_, late_framed_, stepped_, removed_;
    std::vector<Object> doomed_;
    std::vector<std::pair<double, Object>> doomed_later_;
    float unstepped_ = 0;
};

World& world();

} // namespace engine
