// tavrinel: the game, with a server of its own unless it is given another.

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "client/core/game.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "server/server.h"
#include "support/crypto.h"
#include "support/files.h"
#include "support/log.h"

namespace {

// Holds the defaults until an option overwrites them. The seed has no option: it is drawn from the
// random device whenever a Settings is made.
struct Settings {
    client::GameOptions game{.data_folder = support::default_data_folder(),
                             .account_salt = protocol::default_account_salt,
                             .seed = std::random_device()()};
    std::array<int, 2> window{1280, 720};
    bool verbose = false;
};

void declare_options(CLI::App& app, Settings& settings) {
    app.set_version_flag("--version", support::game_version());
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavrinel: {}\n", error.what()); });
    app.add_option("--data-dir", settings.game.data_folder, "Where the account and the downloads are kept")
        ->capture_default_str();
    app.add_option("--server", settings.game.site_url, "Play on this tavrinel-server")->type_name("URL");
    // The delimiter splits one argument into both numbers, so 1600x900 gives a width of 1600 and a
    // height of 900, and the range is checked for each of them. The empty description keeps the
    // check's own text out of the help.
    app.add_option("--window", settings.window, "The window's size; F11 fills the screen")
        ->delimiter('x')
        ->check(CLI::Range(200, 8192).description(""))
        ->type_name("WxH");
    app.add_option("--account-salt", settings.game.account_salt,
                   "The text that the server's --account-salt must equal");
    app.add_option("--ad-id", settings.game.ad_game_id,
                   "The game's id at the ad service; empty for no videos")
        ->capture_default_str();
    // Runs while the arguments are parsed, after this function has returned. The reference that it
    // captures leads to the caller's Settings, which must therefore outlive the parsing. Without
    // the option it does not run, and the scene stays as GameOptions has it.
    const auto choose_scene = [&](const std::string& look) {
        settings.game.battle_scene = look == "flat" ? "Tavrinel" : "Tavrinel3D";
    };
    app.add_option_function<std::string>("--battle-scene", choose_scene,
                                         "Where battles are fought; 3d by default")
        ->check(CLI::IsMember({"3d", "flat"}).description(""))
        ->type_name("3d|flat");
    app.add_flag("--verbose", settings.verbose, "Also log each request");
}

/// An account belongs to one server, so each further server gets preferences of its own.
std::filesystem::path preferences_file(const client::GameOptions& options) {
    // Hashing gives a name without the slashes and colons of a URL. The URL must have lost its
    // trailing slashes by now, or one server could get two files. An empty URL gives plain
    // preferences.json; otherwise a hyphen and eight hex digits are put in.
    const std::string server =
        options.site_url.empty() ? "" : "-" + support::sha256_hex(options.site_url).substr(0, 8);
    return options.data_folder / ("preferences" + server + ".json");
}

using Clock = std::chrono::steady_clock;

void run_frames(client::Game& game, engine::Window& window, Clock::time_point started) {
    engine::Input input;
    engine::Frame frame;
    bool first = true;
    for (auto last = Clock::now(); !input.close_requested && !game.device.quit_requested();) {
        const auto now = Clock::now();
        input.next_frame();
        window.poll(input);
        // Moves `last` on to this frame and hands the game the seconds since the one before:
        // frames that begin 20 ms apart give 0.02.
        game.tick(input, std::chrono::duration<double>(now - std::exchange(last, now)).count());
        engine::world().draw(frame);
        window.show(frame);
        if (std::exchange(first, false)) {
            support::log::info("The first picture is shown, {:.0f} ms after the start.",
                               std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        }
        // Counted from the start of the frame, so that the work done in it is part of its share. A
        // cap of 60 gives 16,666 microseconds: a frame that worked for 10 ms sleeps about 6.7 ms,
        // and one that ran over goes on at once.
        std::this_thread::sleep_until(now +
                                      std::chrono::microseconds(1'000'000 / engine::world().time.frame_cap));
    }
}

// The order of the locals matters, since they are destroyed in reverse: the game goes before the
// devices and the server that it uses, and the folder lock, taken before the preferences are
// opened, goes last.
void play(Settings settings, Clock::time_point started) {
    client::GameOptions& options = settings.game;
    while (options.site_url.ends_with('/')) {
        options.site_url.pop_back();
    }
    const support::FolderLock lock(options.data_folder);
    // Must be named before the own server's URL is written into the options, because
    // `preferences_file` tells the own server by the empty URL.
    platform::Preferences preferences(preferences_file(options));
    engine::Window window({.title = "Tavrinel", .width = settings.window[0], .height = settings.window[1]});

    std::optional<server::Server> own_server;
    if (options.site_url.empty()) {
        own_server.emplace(server::Options{.data_dir = options.data_folder / "own-server",
                                           .account_salt = options.account_salt});
        options.site_url = own_server->url();
    }
    const bool server_is_local = options.site_url.find("//127.") != std::string::npos ||
                                 options.site_url.find("//localhost") != std::string::npos;
    platform::DesktopDevice device(options.data_folder, server_is_local);
    platform::DesktopLinks links;
    const auto http = platform::make_http_client();
    const auto mixer = engine::open_sound_device();

    client::Game game({preferences, *http, device, links, *mixer}, options);
    window.set_icon(engine::world().assets.picture("menu_team"));
    run_frames(game, window, started);
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    try {
        CLI::App app("Tavrinel: two armies of cards on a chess board.", "tavrinel");
        Settings settings;
        declare_options(app, settings);
        // The macro returns from `main` on a parse error, --help or --version, before the data
        // folder is locked or a window opened.
        CLI11_PARSE(app, argc, argv);
        support::log::print_from(settings.verbose ? support::log::Level::debug
                                                  : support::log::Level::warning);
        play(std::move(settings), started);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrinel: {}\n", error.what());
        return 1;
    }
}
