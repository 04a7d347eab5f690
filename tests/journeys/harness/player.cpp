/*
 * Runs a game and a server on one virtual clock. Waiting means playing frames, and a frame lets
 * pending requests end, moves the clock, ticks the game and then throws if an error was logged.
 * Setup goes in steps: the account fills the preferences and the device folder, launching builds
 * the game on them, and the calls that load or start at a scene play on from there. A failed step
 * saves a picture before it throws.
 */
#include "journeys/harness/player.h"

#include <gtest/gtest.h>
#include <time.h>

#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/covers.h"
#include "journeys/harness/overflow.h"
#include "protocol/json.h"
#include "support/files.h"
#include "support/log.h"

namespace journey {

namespace {

namespace fs = std::filesystem;

constexpr const char* start_of_time = "2027-01-05 10:00:00";

constexpr const char* tutorial_flags[] = {"T_Homescreen", "T_Story",  "T_Battle", "T_Fusion", "T_Sell",
                                          "T_Team",       "T_Player", "T_Online", "T_Laden",  "T_Arena"};
constexpr const char* hint_flags[] = {"MainScreen_STEP", "StoryMissionen_STEP_1", "Tavrinel3D_STEP"};

std::string environment(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

std::chrono::nanoseconds thread_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

Player::Player()
    : preferences(folder.path() / "preferences.json"),
      window_size(
          parse<Vec2>(support::replace_all(environment("TAVRINEL_TEST_WINDOW", "1280x720"), "x", " "))),
      clock_(support::parse_date_time(start_of_time)->time_since_epoch().count()),
      server({.clock = [this] { return now(); }, .seed = 1}) {
    // Filled in here and not at the member's declaration, because the address comes from the
    // server, which is built after the options.
    options = {.data_folder = folder.path(),
               .site_url = server.url(),
               .account_salt = protocol::default_account_salt,
               .seed = 1};
    listen_to_log();
}

// The game ends first, so that errors it logs while closing are still collected. The listener is
// then taken away before the list is read. A destructor should not throw, so what is left becomes
// test failures instead.
Player::~Player() {
    game_.reset();
    support::log::listen({});
    for (const std::string& error : errors_) {
        ADD_FAILURE() << error;
    }
}

void Player::listen_to_log() {
    support::log::listen([this](support::log::Level level, std::string_view line) {
        // An empty text would be found in every line, so a key that is not set yet would count as
        // logged.
        const auto mentions = [line](const std::string& text) {
            return !text.empty() && line.find(text) != line.npos;
        };
        const std::lock_guard lock(errors_mutex_);
        // Checked before the level, so that the key is noticed in a line of any level and no
        // expected error can excuse it. The message leaves the line out, as it would repeat the
        // key.
        if (mentions(credentials.api_key)) {
            errors_.push_back("the API key was logged");
        } else if (level == support::log::Level::error && std::ranges::none_of(expected_errors_, mentions)) {
            errors_.emplace_back(line);
        }
    });
}

Player& Player::with_account() {
    // A user id other than 0 marks the account as made; a second call keeps it and the preferences
    // as they are.
    if (credentials.user_id != 0) {
        return *this;
    }
    credentials = server.create_account("Stargazer");
    server.edit_account(credentials.user_id,
                        [this](server::Account& account) { account.calendar.last_gift = now(); });
    preferences.set_text("GameID", std::to_string(credentials.user_id));
    preferences.set_text("ApiKey", credentials.api_key);
    preferences.set_text("Language", environment("TAVRINEL_TEST_LANGUAGE", "en"));
    for (const char* flag : tutorial_flags) {
        preferences.set_int(flag, 1);
    }
    install_bundles();
    return *this;
}

Player& Player::with_account(const std::function<void(server::Account&)>& edit) {
    with_account();
    server.edit_account(credentials.user_id, edit);
    return *this;
}

// Links the bundle files instead of copying them. The links must not exist yet, as creating one
// under a taken name throws; the early return in `with_account` keeps this to one run for the
// folder.
void Player::install_bundles() {
    const fs::path packed = support::content_folder(), assets = folder.path() / "AssetData";
    for (const char* kind : {"Player_Assets", "Battle_Assets"}) {
        fs::create_directories(assets / kind);
        for (const fs::directory_entry& file : fs::directory_iterator(packed / kind)) {
            fs::create_symlink(file, assets / kind / file.path().filename());
        }
    }
    protocol::RootObject list;
    list.data.updatedata =
        protocol::from_json<protocol::Updatedata>(support::read_file(packed / "bundles.json").value())
            .value();
    support::write_file(assets / "AssetBundleVerions_Client.json", protocol::to_json(list));
}

// The old game is gone before the new one is built. The input is emptied, so that no held pointer
// or key carries over, and the window is dropped, so a test that wants one must ask for it again
// after each launch.
void Player::launch() {
    window_.reset();
    uses_window_ = shows_window_ = false;
    game_.reset();
    input_ = {};
    device.forget_quit();
    game_ = std::make_unique<Game>(
        Platform{preferences, network, device, links, mixer, [this] { return now(); }}, options);
    frame();
}

void Player::load() {
    with_account();
    launch();
    wait_for("StartPANEL");
    // The profile has just set these from the story's progress.
    for (const char* flag : hint_flags) {
        if (!wants_hints) {
            preferences.set_int(flag, 1);
        }
    }
}

void Player::start_at_hub() {
    load();
    tap("StartPANEL");
    wait_for_scene("MainScreen");
}

// `prepare` runs once loading has ended, when the user's data is there to be changed, and before
// the scene is asked for. The frame before the wait matters when that scene is already shown:
// without it the wait could end on the old one.
void Player::start_at(const std::string& scene, const std::function<void()>& prepare) {
    load();
    user().Last_scene = "MainScreen";
    if (prepare) {
        prepare();
    }
    world().load_scene(scene);
    // The scene changes in the next frame, also when it is the one already there.
    frame();
    wait_for_scene(scene);
}

void Player::frame() { frame(1.0 / world().time.frame_cap); }

// The order matters: replies are taken in first, then the clock moves, then the input is gathered,
// and the game ticks with all of it. Errors are looked at last, so that those caused by
// `each_frame` count too.
void Player::frame(double seconds) {
    // The clock stands still while an ordinary request is under way.
    for (network.pump(); network.pending() > 0; network.pump()) {
        network.wait(std::chrono::milliseconds(100));
    }
    // The clock counts whole seconds, so the fraction is carried over: three frames of 0.4 s add
    // up to 1.2, which moves the clock by 1 and leaves 0.2.
    unclocked_ += seconds;
    for (; unclocked_ >= 1; unclocked_ -= 1) {
        ++clock_;
    }
    input_.window_size = window_size;
    if (uses_window_) {
        // Only the size is taken from the window; pointer and keys stay those that the test has
        // set.
        Input polled;
        window_->poll(polled);
        input_.window_size = polled.window_size;
    }
    if (!events_.empty()) {
        events_.take(input_);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto work_start = thread_time();
    game_->tick(input_, seconds);
    last_tick = std::chrono::steady_clock::now() - start;
    last_tick_work = thread_time() - work_start;
    input_.next_frame();
    if (shows_window_) {
        show_frame();
    }
    if (each_frame) {
        each_frame();
    }
    // The list is taken out under the lock, which is released before failing: `fail` draws a
    // picture, and a line logged meanwhile would make the listener wait for the same mutex.
    std::unique_lock lock(errors_mutex_);
    const std::vector<std::string> errors = std::exchange(errors_, {});
    lock.unlock();
    if (!errors.empty()) {
        fail("the game logged: " + errors.front());
    }
}

// Counts in the game's steady time, not in real time. A wait of 0 plays no frame.
void Player::wait(float seconds) {
    for (const double end = world().time.steady + seconds; world().time.steady < end;) {
        frame();
    }
}

// The condition is asked before the deadline is looked at. One that holds already costs no frame,
// and one that comes true in the frame that passes the deadline still counts.
void Player::wait_until(const std::string& what, const std::function<bool()>& condition, float seconds) {
    for (const double end = world().time.steady + seconds; !condition(); frame()) {
        if (world().time.steady > end) {
            fail(fmt::format("waited {} s for {}", seconds, what));
        }
    }
}

void Player::wait_for_scene(const std::string& scene, float seconds) {
    const auto arrived = [&] {
        return world().scene_name() == scene && scripts().get<Common_SceneSwitchWall>().is_open();
    };
    wait_until("the scene " + scene, arrived, seconds);
}

Object Player::wait_for(const std::string& name, float seconds) {
    wait_until(
        '"' + name + '"', [&] { return sees(name); }, seconds);
    return find(name);
}

// The picture is saved before the checks, and complaints are added as failures without a throw, so
// that each check runs and the test goes on.
void Player::shot(const std::string& moment, float settle) {
    wait(settle);
    save_picture(moment);
    for (const auto check :
         {overflowing_texts, badges_across_edges, hidden_covers, idle_buttons_over_pressable}) {
        for (const std::string& complaint : check()) {
            ADD_FAILURE() << complaint;
        }
    }
}

// Opens a window off screen if there is none and keeps it for later pictures. The world is drawn
// as it stands, without a tick. In the scene "MainScreen" the moment "failure" gives
// "MainScreen-failure.png", and an empty one "MainScreen.png".
void Player::save_picture(const std::string& moment) {
    if (!window_) {
        window_ = std::make_unique<Window>(Window::Options{.width = static_cast<int>(window_size.x),
                                                           .height = static_cast<int>(window_size.y),
                                                           .off_screen = true});
    }
    Frame picture;
    world().draw(picture);
    const std::string name = world().scene_name() + (moment.empty() ? "" : "-" + moment);
    window_->save_picture(picture, testing::shots_folder() / (name + ".png"));
}

void Player::fail(const std::string& why) {
    save_picture("failure");
    throw std::runtime_error(fmt::format("{0}: {1} (see {0}-failure.png)", world().scene_name(), why));
}

} // namespace journey
