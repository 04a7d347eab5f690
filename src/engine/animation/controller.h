#pragma once

#include <memory>
#include <string>

namespace engine {

struct Clips;

/// A shared, unchanging set of animation states with the ways between them, or none.
class Controller {
public:
    Controller() = default;
    explicit Controller(std::shared_ptr<const Clips> clips) : clips_(std::move(clips)) {}

    explicit operator bool() const { return clips_ != nullptr; }
    std::string name() const;
    const Clips& clips() const { return *clips_; }

    bool operator==(const Controller&) const = default;

private:
    std::shared_ptr<const Clips> clips_;
};

} // namespace engine
