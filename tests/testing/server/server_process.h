#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing {

/// `tavrinel-server` as a process of its own, on a free port unless the options name one.
class ServerProcess {
public:
    /// Returns once the server has printed its first line, to either stream.
    explicit ServerProcess(const std::filesystem::path& data_dir,
                           std::vector<std::string> options = {"--port", "0"});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& first_line() const { return first_line_; }
    /// Throws the first line when that does not announce an address.
    std::string url() const;
    int process_id() const { return process_id_; }

    /// Sends a signal, or none for 0, and waits for the exit status; -1 when the signal killed the server.
    int end(int signal);

private:
    int process_id_ = 0;
    int output_ = -1;
    std::string first_line_;
};

} // namespace testing
