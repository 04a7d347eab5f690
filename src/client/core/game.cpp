/*
 * Sets up one run of the client, drives it frame by frame and takes it down again. The constructor
 * publishes the run through `current_game`, which `game()` and the singletons rely on, before it
 * loads the first scene. Addresses go to the page view first, and to the system only when that
 * declines.
 */
#include "client/core/game.h"

#include "client/core/common/message_box.h"
#include "client/core/common/sounds.h"
#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/texts.h"
#include "client/screens/web/web_view.h"
#include "engine/space/projectile.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/links.h"
#include "support/build_info.h"
#include "support/log.h"

namespace client {

namespace {

Game* current_game = nullptr;

constexpr int text_link_failed = 1081;

void say_link_failed() {
    show_message(tr(text_link_failed));
}

} // namespace

Game& game() {
    if (!current_game) {
        throw Error("no game is running");
    }
    return *current_game;
}

Object scripts() {
    for (const Object& root : world().roots()) {
        if (root.name() == "Scripts") {
            return root;
        }
    }
    throw Error("the scene has no object \"Scripts\"");
}

// Initialisation follows the declarations: the base and `options` are complete before `world_`
// reads `mixer` and `options.seed`.
Game::Game(Platform platform, GameOptions game_options)
    : Platform(std::move(platform)),
      options(std::move(game_options)),
      world_(std::make_unique<World>(Bundle::open(support::content_folder() / "builtin.bundle"), mixer,
                                     options.seed)) {
    current_game = this;
    // `bundles()` is looked up at each call, not now.
    world_->assets.open_bundle = [](const std::string& name) { return bundles().LoadAssetBundle(name); };
    // The shots of the effects hit as loud as the music plays.
    engine::ProjectileMoveScript1::hit_volume = music_volume;
    world_->load_scene("GameStart_Userdata");
}

Game::~Game() {
    // The world goes first, while `game()` and the singletons still answer whatever its parts call
    // as they are destroyed.
    world_.reset();
    engine::ProjectileMoveScript1::hit_volume = [] { return 1.f; };
    // `Singleton` itself holds only weak pointers, so this frees the instances, and a later run
    // makes new ones.
    singletons_.clear();
    current_game = nullptr;
}

void Game::tick(const Input& input, double seconds) {
    http.pump();
    if (links.take_late_failure()) {
        say_link_failed();
    }
    world_->tick(input, seconds);
}

void Game::open_page(const std::string& path) const {
    open_web_address(options.site_url + path);
}

void Game::open_web_address(const std::string& address) const {
    if (open_in_page_view(address)) {
        return;
    }
    const bool is_web = address.starts_with("http://") || address.starts_with("https://");
    if (is_web && links.open(address)) {
        return;
    }
    support::log::warning("cannot open \"{}\"", address);
    // An address that is no web page, which only a faulty reply brings, is passed over without a word.
    if (is_web) {
        say_link_failed();
    }
}

void Game::quit() const {
    device.request_quit();
}

} // namespace client
