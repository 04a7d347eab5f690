#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// Facts about the machine that the game runs on, and the game's wishes to it.
class Device {
public:
    virtual ~Device() = default;

    /// The room left for downloads, in whole units of 2^20 bytes.
    virtual std::int64_t free_storage_mb() const = 0;
    /// A lower-case code such as "de"; "en" when the system names none.
    virtual std::string system_language() const = 0;
    /// False when a request to the server is bound to fail.
    virtual bool network_reachable() const = 0;
    virtual std::string app_version() const = 0;
    /// While on, the screen does not go to sleep.
    virtual void keep_awake(bool on) = 0;

    /// Asks the main loop to end after this frame.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

private:
    bool quit_requested_ = false;
};

/// A Linux desktop.
class DesktopDevice final : public Device {
public:
    /// A server on this machine is reachable without any network.
    DesktopDevice(std::filesystem::path data_folder, bool server_is_local)
        : data_folder_(std::move(data_folder)), server_is_local_(server_is_local) {}

    std::int64_t free_storage_mb() const override;
    std::string system_language() const override;
    bool network_reachable() const override;
    std::string app_version() const override;
    void keep_awake(bool on) override;

private:
    std::filesystem::path data_folder_;
    bool server_is_local_;
};

} // namespace platform
