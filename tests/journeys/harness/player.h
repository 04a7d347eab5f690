#pragma once

#include <atomic>
#include <mutex>

#include "client/core/screen.h"
#include "engine/core/input_queue.h"
#include "journeys/harness/test_platform.h"
#include "server/server.h"
#include "testing/folders.h"

namespace engine {
struct Bitmap;
class Window;
} // namespace engine

namespace journey {

using namespace client;

/// Plays the real game against a real server, in virtual time and without a display.
///
/// An object is given by its name, or as "dialog/button" for one below another; the first that is shown is
/// meant. A step that cannot be done throws, saying what was in the way, and leaves a picture "-failure". So
/// does any error that the game logs.
class Player {
public:
    /// Starts the server. The game is not started yet, and the device is empty.
    Player();
    ~Player();

    // Getting there

    /// Creates the account, once, and stores it on the device with all bundles and all tutorials seen.
    /// No login bonus is due before the next day.
    Player& with_account();
    /// The same, and changes the account on the server.
    Player& with_account(const std::function<void(server::Account&)>& edit);
    server::Account account() { return server.account(credentials.user_id); }

    /// Starts the game at its first scene; one that is running is ended first, as if it had been killed.
    void launch();
    /// Launches with the account, and plays through the logos and the loader up to "Tap to start".
    void load();
    /// The same, and on into the hub.
    void start_at_hub();
    /// The same, but straight into a scene. `prepare` writes what the scene before would have left for it.
    void start_at(const std::string& scene, const std::function<void()>& prepare = {});

    // Acting. Each first waits until the object is there and the pointer can reach it.

    void tap(const std::string& name);
    void tap(const Object& object);
    void tap_at(Vec2 point);
    /// A press and its release in the same frame, as a quick click of a mouse can come.
    void click(const std::string& name);
    void hold(const Object& object, float seconds);
    /// Presses, rests for `pause` seconds, moves there and lets go.
    void drag(const Object& object, Vec2 to, float pause = 0);
    /// Taps the text field and replaces what it holds.
    void type(const std::string& field, const std::string& text);
    void type(const Object& field, const std::string& text);
    /// The same, unless the field goes before it is typed into, as when a late reply ends its scene; says
    /// whether it typed.
    bool type_unless_gone(const Object& field, const std::string& text);
    void press_key(Key key);
    /// The window goes to the background, or comes back, from the next frame on.
    void set_focused(bool focused) { input_.focused = focused; }
    /// Hands these events to the game at once, as a window does with all that came since the last frame,
    /// and plays frames until the game has taken them all. Positions are in canvas units.
    void send(std::vector<InputEvent> events);
    /// From now on the game learns its size from a window off screen, opened at `window_size`, as it does
    /// from its own window; its pictures are that window's.
    void use_window();
    /// As the player presses F11 in that window.
    void press_full_screen_key();
    /// From now on the game is drawn and shown each frame in a window of its own on the display that DISPLAY
    /// names, opened at `window_size`, as the game's own window is. Plays a frame.
    void use_real_window();
    /// Another client resizes that window, as a window manager or a person does; returns once the game has
    /// taken the new size.
    void resize_window(glm::ivec2 size);
    /// What the display shows in that window, as another program reads it.
    engine::Bitmap window_picture();
    /// What a window opened now at that window's size shows of the game as it is, as another program reads
    /// it. The window closes again.
    engine::Bitmap picture_in_new_window();

    // The pointer step by step, in canvas units.
    void press(Vec2 point);
    void move(Vec2 point, float seconds = 0.3f);
    void release();

    // Waiting

    void frame();
    /// One frame that lasts that long in real time, as when the game has stood still; game time goes on by
    /// no more than a blink.
    void frame(double seconds);
    void wait(float seconds);
    void wait_until(const std::string& what, const std::function<bool()>& condition, float seconds = 30);
    /// Until that scene's wall is open.
    void wait_for_scene(const std::string& scene, float seconds = 30);
    Object wait_for(const std::string& name, float seconds = 30);
    /// Moves the clock of the server and of the device.
    void pass_time(std::chrono::seconds time) { clock_ += time.count(); }
    support::UtcTime now() const { return support::UtcTime(std::chrono::seconds(clock_.load())); }

    // Looking

    /// Empty when none is shown.
    Object find(const std::string& name) const;
    std::vector<Object> find_all(const std::string& name) const;
    bool sees(const std::string& name) const { return bool(find(name)); }
    std::string text_of(const std::string& name) { return wait_for(name).text(); }
    /// Whether a tap at its middle would land on it.
    bool can_reach(const Object& object) const;
    const std::vector<TestNetwork::Sent>& requests() const { return network.sent; }

    /// Lets `settle` seconds pass and saves build/shots/<Scene>-<moment>.png. A text that overflows its box
    /// fails the test, also if only one of its translations would.
    void shot(const std::string& moment = {}, float settle = 0.6f);

    /// Throws as a step that cannot be done does, with a picture "-failure".
    [[noreturn]] void give_up(const std::string& why) { fail(why); }

    /// Lets errors pass that contain this text.
    void expect_error(const std::string& text) { expected_errors_.push_back(text); }

    const testing::TempFolder folder;
    platform::Preferences preferences;
    TestNetwork network;
    TestDevice device;
    TestLinks links;
    TestMixer mixer;
    GameOptions options;
    /// Also set by TAVRINEL_TEST_WINDOW=WxH, as the account's language is by TAVRINEL_TEST_LANGUAGE.
    Vec2 window_size;
    /// Leaves the guided hints of hub, story and battle to the account's progress; otherwise they count as
    /// seen.
    bool wants_hints = false;
    /// Called after every frame, for a peer that plays along or a check that always holds.
    std::function<void()> each_frame;
    /// The real time that the last frame's logic took.
    std::chrono::nanoseconds last_tick{};
    /// The processor time that it took on this thread, which other programs on the machine do not inflate.
    std::chrono::nanoseconds last_tick_work{};

private:
    // Before the server, which reads it.
    std::atomic<long long> clock_;

public:
    server::Server server;
    server::Credentials credentials;

private:
    [[noreturn]] void fail(const std::string& why);
    Vec2 reach(const Object& object);
    /// Where a tap would reach the object once it stands still; none when it goes meanwhile.
    std::optional<Vec2> point_to_reach(const Object& object);
    /// Types into a field that has just been tapped, unless it went with that tap.
    bool type_into_tapped(const Object& field, const std::string& text);
    /// Clears a focused field of that many bytes and types the text.
    void replace_typed(size_t length, const std::string& text);
    void install_bundles();
    void save_picture(const std::string& moment);
    void show_frame();
    void listen_to_log();

    std::unique_ptr<Game> game_;
    std::unique_ptr<Window> window_;
    bool uses_window_ = false;
    bool shows_window_ = false;
    Input input_;
    InputQueue events_;
    double unclocked_ = 0;
    std::mutex errors_mutex_;
    std::vector<std::string> errors_, expected_errors_;
};

} // namespace journey
