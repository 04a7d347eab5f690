// tavrinel-server: the game server on its own, for several players.

#include "server/server.h"
#include "support/log.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

void declare_options(CLI::App& app, server::Options& options, bool& verbose) {
    // These defaults must be set before the options are declared, because `capture_default_str`
    // copies the value of that moment into the help.
    options.data_dir = support::default_data_folder() / "server";
    options.port = 8470;
    app.set_version_flag("--version", support::game_version());
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("tavrinel-server: {}\n", error.what());
    });
    app.add_option("--data-dir", options.data_dir, "Where the accounts are kept")->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on; 0.0.0.0 for all")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--public-url", options.public_url, "The address that players are told, behind a proxy");
    app.add_option("--account-salt", options.account_salt,
                   "The text that the game's --account-salt must equal");
    app.add_flag("--maintenance", options.maintenance, "Turn all players away with the maintenance screen");
    // One argument holds the whole list: 12,40 gives two ids.
    app.add_option("--locked", options.locked, "The user ids of banned accounts")
        ->delimiter(',')
        ->type_name("ID,...");
    app.add_flag("--verbose", verbose, "Also log each refusal");
}

/// Blocks the signals in this thread and in all that it starts later, so that `sigwait` receives them.
sigset_t block_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("The server of Tavrinel, for several players.", "tavrinel-server");
        server::Options options;
        bool verbose = false;
        declare_options(app, options, verbose);
        CLI11_PARSE(app, argc, argv);
        support::log::print_from(verbose ? support::log::Level::debug : support::log::Level::warning);

        // Must come before the server is made, since threads inherit the signal mask of the thread
        // that starts them. In a thread without the block, SIGTERM would by default end the
        // process on the spot, and the server's destructor would not run.
        const sigset_t stop_signals = block_stop_signals();
        const server::Server server(options);
        fmt::print("listening on {}\n", server.url());
        // Output to a pipe or a file is usually buffered in full, so without this a program that
        // waits for the line might not get it while the server runs.
        std::fflush(stdout);
        int received = 0;
        // The main thread sleeps here until one of the two signals comes; which one makes no
        // difference. Returning then destroys the server.
        sigwait(&stop_signals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrinel-server: {}\n", error.what());
        return 1;
    }
}
