#pragma once

#include "protocol/account_hash.h"
#include "support/build_info.h"
#include "support/date_time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace server {

struct Features;

/// How a server is set up. The defaults give one that forgets everything when it stops.
struct Options {
    /// Holds the database and is locked against other processes. Empty keeps everything in memory.
    std::filesystem::path data_dir;
    std::filesystem::path content_dir = support::content_folder();

    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    /// The base address that players are told. Empty tells each the address at which they reached the server.
    std::string public_url;

    std::string account_salt = protocol::default_account_salt;
    bool maintenance = false;
    std::set<int> locked;

    /// Called from the server's own threads.
    std::function<support::UtcTime()> clock = support::system_utc_now;
    /// Makes pulls and opponents repeat. API keys never depend on it.
    std::optional<std::uint64_t> seed;
    /// Adds routes and listeners to those of the game.
    std::function<void(Features&)> extend;
};

} // namespace server
