#pragma once

#include <string>

namespace platform {

/// Shows web pages and starts mails outside the game.
class Links {
public:
    virtual ~Links() = default;

    /// Takes http, https and mailto addresses only, since some come from the server. False when the address
    /// is refused or nothing could be started.
    bool open(const std::string& address);

private:
    virtual bool launch(const std::string& address) = 0;
};

/// Hands addresses to the desktop's browser and mail client, never through a shell.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

private:
    bool launch(const std::string& address) override;

    std::string opener_;
};

} // namespace platform
