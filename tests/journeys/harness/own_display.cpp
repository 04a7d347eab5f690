/*
 * Runs a virtual X server for as long as the object lives and points DISPLAY at it. The
 * constructor returns once the server has reported its display number through a pipe; the
 * destructor stops it and puts the earlier DISPLAY back. The variable belongs to the whole
 * process, so such objects must end in reverse order of their making.
 */
#include "journeys/harness/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace journey {

OwnDisplay::OwnDisplay() {
    int ready[2];
    if (pipe(ready) != 0) {
        throw std::runtime_error("cannot start a display: no pipe");
    }
    // The server picks a free display and writes its number once it takes clients.
    const std::string ready_fd = std::to_string(ready[1]);
    std::vector<std::string> arguments = {"Xvfb",        "-displayfd", ready_fd, "-screen", "0",
                                          "1280x720x24", "-nolisten",  "tcp",    "-noreset"};
    // These pointers reach into the strings of arguments, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With our writing end closed, a server that dies early ends the read at once instead of after
    // the timeout.
    close(ready[1]);
    if (spawned != 0) {
        close(ready[0]);
        throw std::runtime_error("cannot start Xvfb; tools/packages.txt names the package that has it");
    }
    std::string number;
    pollfd waiting{.fd = ready[0], .events = POLLIN};
    char character = 0;
    while (poll(&waiting, 1, 30'000) > 0 && read(ready[0], &character, 1) == 1 && character != '\n') {
        number += character;
    }
    close(ready[0]);
    // The destructor does not run when a constructor throws, so the child is stopped and reaped
    // here.
    if (number.empty()) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    if (const char* before = std::getenv("DISPLAY")) {
        before_ = before;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    if (before_) {
        setenv("DISPLAY", before_->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace journey
