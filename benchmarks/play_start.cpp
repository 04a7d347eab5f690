// How much later `./play` shows its first picture than the game started by itself, on a built tree: the
// checks and the build that the script runs before the game must cost next to nothing.

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "bench.h"
#include "testing/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr int rounds = 9;
constexpr double goal_ms = 100;
constexpr auto longest_wait = std::chrono::seconds(60);

/// Starts `program` with a data folder of its own and without a screen or a sound card, and gives the time
/// until the game says that its first picture is shown.
double milliseconds_to_first_picture(const fs::path& program) {
    const testing::TempFolder data;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::string path = program.string(), verbose = "--verbose", folder_option = "--data-dir",
                folder = data.path().string();
    char* arguments[] = {path.data(), verbose.data(), folder_option.data(), folder.data(), nullptr};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (failure != 0) {
        close(pipe_ends[0]);
        throw std::runtime_error("cannot start " + path);
    }
    std::string said;
    double shown = -1;
    while (shown < 0 && std::chrono::steady_clock::now() - start < longest_wait) {
        pollfd waiting{.fd = pipe_ends[0], .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, 1000) <= 0) {
            continue;
        }
        char bytes[4096];
        const ssize_t count = read(pipe_ends[0], bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        said.append(bytes, static_cast<size_t>(count));
        if (said.find("The first picture is shown") != std::string::npos) {
            shown =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipe_ends[0]);
    if (shown < 0) {
        throw std::runtime_error(path + " showed no picture:\n" + said.substr(0, 2000));
    }
    return shown;
}

const bench::Benchmark play("play", [](const bench::Arguments&) {
    const fs::path root = testing::source_folder();
    std::vector<double> game, script, later;
    // Taken in pairs, one right after the other, so that a busy moment of the machine falls on both alike.
    for (int round = 0; round < rounds; ++round) {
        game.push_back(milliseconds_to_first_picture(root / "build/bin/tavrinel"));
        script.push_back(milliseconds_to_first_picture(root / "play"));
        later.push_back(script.back() - game.back());
    }
    fmt::print(
        "  first picture of the game by itself: {:.0f} ms\n  and through ./play:                 {:.0f} ms\n",
        fmt::join(game, " "), fmt::join(script, " "));
    bench::at_most("./play's first picture after the game's own, the median of " + std::to_string(rounds),
                   bench::percentile(later, 50), goal_ms, "ms");
});

} // namespace
