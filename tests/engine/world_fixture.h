#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "testing/folders.h"

namespace engine {

/// A world with the game's fonts and templates, into which a test puts objects and scenes of its own.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;

    /// Adds styles, templates, controllers or models.
    void define(const std::string& xml);
    /// A root object from its element.
    Object make(const std::string& xml);
    /// Begins anew with a world that also has these scenes, given by name and content.
    void add_scenes(const std::map<std::string, std::string>& scenes);

    void frame();
    void play(float seconds);

    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    /// Down and up in one frame.
    void click(Vec2 point);

    /// The errors logged since the last call. Any that are left at the end fail the test.
    std::vector<std::string> take_errors() { return std::exchange(errors_, {}); }

    Input input_;

private:
    struct Silence : Mixer {
        Voice play(const Sound&, float, bool) override { return 0; }
        void set_volume(Voice, float) override {}
        void stop(Voice) override {}
    };

    const testing::TempFolder folder_;
    Silence silence_;
    std::optional<World> world_;
    std::vector<std::string> errors_;
    int made_ = 0;
};

/// Notes what happens to it, and can be named by scenes.
class Probe : public Component {
public:
    void note(std::string what) { events.push_back(object().name() + " " + what); }

    Object partner;
    Ref<Text> label;
    int number = 0;

    inline static std::vector<std::string> events;

private:
    void on_create() override { note("created"); }
    void on_start() override { note("started"); }
    void on_destroy() override { note("destroyed"); }
};

} // namespace engine
