#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "support/date_time.h"

namespace platform {
class Device;
class HttpClient;
class Links;
class Preferences;
} // namespace platform

namespace client {

using namespace engine;

/// What the game needs of the machine that it runs on.
struct Platform {
    platform::Preferences& preferences;
    platform::HttpClient& http;
    platform::Device& device;
    platform::Links& links;
    Mixer& mixer;
    std::function<support::UtcTime()> utc_now = support::system_utc_now;
};

/// What the start options settle.
struct GameOptions {
    std::filesystem::path data_folder;
    /// Serves the file with the server's address, and the pages that the game opens.
    std::string site_url;
    std::string account_salt;
    std::string battle_scene = "Tavrinel3D";
    unsigned seed = 0;
    /// Names the game to the ad service; without it there are no videos.
    std::string ad_game_id = "4170";
};

/// One run of the client, from its first scene on. There is one at a time: `game()`.
class Game : public Platform {
public:
    Game(Platform platform, GameOptions game_options);
    ~Game();

    /// Plays one frame that follows the last by `seconds`.
    void tick(const Input& input, double seconds);

    /// Shows a page of the game's site, such as "/tos/", in the page view.
    void open_page(const std::string& path) const;
    /// Shows a page of the game's site or server in the page view, and gives any other web or mail address
    /// to the system.
    void open_web_address(const std::string& address) const;
    void quit() const;

    /// Lets a singleton live until this game ends.
    void keep(std::shared_ptr<void> singleton) { singletons_.push_back(std::move(singleton)); }

    const GameOptions options;

private:
    std::vector<std::shared_ptr<void>> singletons_;
    std::unique_ptr<World> world_;
};

Game& game();

/// The scene's object "Scripts", which carries its controller and the common components.
Object scripts();

/// State that all scenes share. It is made on first use and ends with the game.
template <class T>
class Singleton {
public:
    static T& GetInstance() {
        static std::weak_ptr<T> instance;
        if (instance.expired()) {
            const auto made = std::make_shared<T>();
            instance = made;
            game().keep(made);
        }
        return *instance.lock();
    }
};

} // namespace client
