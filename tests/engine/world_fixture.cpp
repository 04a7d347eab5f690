/*
 * Runs a World with silent sound, in which a test sets the input and moves time on itself. The
 * input calls fill input_ and run one frame: the world ticks by a fixed step, then the input is
 * made ready for the next. Errors logged meanwhile are collected, and those not taken by the end
 * fail the test.
 */
#include "engine/world_fixture.h"

#include <zip.h>

#include "engine/scene/library.h"
#include "support/build_info.h"
#include "support/log.h"

namespace engine {

namespace {

constexpr float frame_time = 0.05f;

std::filesystem::path builtin_file() {
    return support::content_folder() / "builtin.bundle";
}

} // namespace

ENGINE_COMPONENT(Probe, partner, label, number, note);

WorldFixture::WorldFixture() {
    // The list is static and would carry over from the test before.
    Probe::events.clear();
    world_.emplace(Bundle::open(builtin_file()), silence_, 1);
    support::log::listen([this](support::log::Level level, std::string_view line) {
        if (level == support::log::Level::error) {
            errors_.emplace_back(line);
        }
    });
}

WorldFixture::~WorldFixture() {
    // The world goes while the listener still hears its errors, and the listener goes before
    // errors_, which it writes to.
    world_.reset();
    support::log::listen({});
    EXPECT_THAT(errors_, ::testing::IsEmpty());
}

void WorldFixture::define(const std::string& xml) {
    world().assets.library().add("test.xml", "<library>" + xml + "</library>");
}

Object WorldFixture::make(const std::string& xml) {
    // The counter gives each template a name of its own, made_1, made_2 and so on.
    const std::string name = "made_" + std::to_string(++made_);
    define("<template name='" + name + "'>" + xml + "</template>");
    return world().assets.prefab(name).instantiate({});
}

void WorldFixture::add_scenes(const std::map<std::string, std::string>& scenes) {
    const std::filesystem::path file = folder_.path() / "builtin.bundle";
    // The world must let go of its bundle first: on a second call the copy overwrites the very
    // file it was opened from.
    world_.reset();
    std::filesystem::copy_file(builtin_file(), file, std::filesystem::copy_options::overwrite_existing);
    zip_t* zip = zip_open(file.c_str(), 0, nullptr);
    for (const auto& [name, xml] : scenes) {
        zip_file_add(zip, ("scenes/" + name + ".xml").c_str(),
                     zip_source_buffer(zip, xml.data(), xml.size(), 0), 0);
    }
    // libzip reads the buffers only here, and the sources do not own them, so the scenes' text
    // must stay in place until then.
    zip_close(zip);
    world_.emplace(Bundle::open(file), silence_, 1);
}

void WorldFixture::frame() {
    world().tick(input_, frame_time);
    input_.next_frame();
}

void WorldFixture::play(float seconds) {
    // Rounded, since a quotient just under a whole number would lose a frame: 0.5 seconds are 10
    // frames.
    for (long frames = std::lround(seconds / frame_time); frames > 0; --frames) {
        frame();
    }
}

void WorldFixture::press(Vec2 point) {
    // Replacing the whole pointer also clears any release or wheel left in it.
    input_.pointer = {.position = world().to_window(point), .held = true, .pressed = true};
    frame();
}

void WorldFixture::move(Vec2 point) {
    input_.pointer.position = world().to_window(point);
    frame();
}

void WorldFixture::release() {
    input_.pointer.held = false;
    input_.pointer.released = true;
    frame();
}

void WorldFixture::click(Vec2 point) {
    input_.pointer = {.position = world().to_window(point), .pressed = true, .released = true};
    frame();
}

} // namespace engine
