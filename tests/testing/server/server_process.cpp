/*
 * Runs the server as a child process and reads its output through a pipe. The constructor waits
 * for the first line, from which url takes the address. A process id of 0 means that the child has
 * been waited for, which end and the destructor both check.
 */
#include "testing/server/server_process.h"

#include "support/build_info.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace testing {

ServerProcess::ServerProcess(const std::filesystem::path& data_dir, std::vector<std::string> options) {
    options.insert(options.begin(), {support::program_folder() / "tavrinel-server", "--data-dir", data_dir});
    // These pointers lead into the strings of `options`, which must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& option : options) {
        argv.push_back(option.data());
    }
    argv.push_back(nullptr);

    int ends[2];
    // The flag closes both pipe ends in the child when the server starts; the copies made as its
    // stdout and stderr stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&process_id_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, reading from a server that died early would never reach
    // the end of the output.
    close(ends[1]);
    output_ = ends[0];
    if (error != 0) {
        // The destructor doesn't run for a constructor that throws, so the pipe is closed here.
        close(output_);
        throw std::system_error(error, std::generic_category(), options[0]);
    }
    for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) {
        first_line_ += letter;
    }
}

ServerProcess::~ServerProcess() {
    if (process_id_ != 0) {
        end(SIGKILL);
    }
    close(output_);
}

std::string ServerProcess::url() const {
    constexpr std::string_view announcement = "listening on ";
    if (!first_line_.starts_with(announcement)) {
        throw std::runtime_error("the server did not start: " + first_line_);
    }
    return first_line_.substr(announcement.size());
}

int ServerProcess::end(int signal) {
    if (process_id_ == 0) {
        throw std::logic_error("the server has already ended");
    }
    kill(process_id_, signal);
    int status = 0;
    // The id is cleared because the system may give it to another process after the wait, and the
    // destructor would then kill that one.
    waitpid(std::exchange(process_id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testing
