/*
 * Checks an address, then starts the opener program with it as a child process. Starting can fail
 * at once, which the return value tells, or the opener can give up later, which a detached thread
 * counts for take_late_failure.
 */
#include "platform/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "support/log.h"
#include "support/text.h"

namespace platform {

bool Links::open(const std::string& address) {
    const std::string lower = support::to_lower(address);
    const bool known_scheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // Bytes are compared as unsigned, since those of non-ASCII letters could be negative as plain
    // char and would pass for control characters.
    if (!known_scheme || std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; })) {
        support::log::warning("A link was not opened: it is no web or mail address");
        return false;
    }
    return launch(address);
}

bool DesktopLinks::launch(const std::string& address) {
    // The argument list wants writable text, hence the copy.
    std::string argument = address;
    char* const arguments[] = {opener_.data(), argument.data(), nullptr};

    // The browser may outlive the game, and must not keep the server's port open. What the opener prints
    // is not for the player, who hears of a failure in the game.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in this order: standard error follows standard output to its new target, and
    // then everything above the two is closed.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener_.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        support::log::warning("A link was not opened: {}: {}", opener_, std::strerror(error));
        return false;
    }
    // Captures copies and not this object. Waiting also clears away the ended child, which would
    // otherwise remain as a zombie.
    std::thread([child, failures = late_failures_] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ++*failures;
            failures->notify_all();
        }
    }).detach();
    return true;
}

void DesktopLinks::wait_for_late_failure() const {
    // Sleeps while the count is 0, and leaves the failure to be taken.
    late_failures_->wait(0);
}

bool DesktopLinks::take_late_failure() {
    int failures = late_failures_->load();
    // A failed exchange reloads the count, so the loop ends when one failure is taken or none is
    // left. A count of 2 gives true twice, then false.
    while (failures > 0 && !late_failures_->compare_exchange_weak(failures, failures - 1)) {
    }
    return failures > 0;
}

} // namespace platform
