#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace platform {

/// Shows web pages and starts mails outside the game.
class Links {
public:
    virtual ~Links() = default;

    /// Takes http, https and mailto addresses only, since some come from the server. False when the address
    /// is refused or nothing could be started.
    bool open(const std::string& address);

    /// True once for each opened address whose opener gave up later, for example when no browser is set up.
    virtual bool take_late_failure() { return false; }

private:
    virtual bool launch(const std::string& address) = 0;
};

/// Hands addresses to the desktop's browser and mail client, never through a shell.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    bool take_late_failure() override;
    /// Blocks until an opener has given up.
    void wait_for_late_failure() const;

private:
    bool launch(const std::string& address) override;

    std::string opener_;
    /// Shared with the threads that wait for the openers, which may outlive this.
    std::shared_ptr<std::atomic<int>> late_failures_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace platform
