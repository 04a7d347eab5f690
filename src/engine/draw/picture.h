#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

/// The bytes of a PNG file. It is decoded only when it is first drawn.
struct PictureFile {
    std::string name;
    std::string png;
    Vec2 size{0};
};

/// A shared, unchanging picture, or none. Its texture lives as long as any copy does.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureFile> file) : file_(std::move(file)) {}

    explicit operator bool() const { return file_ != nullptr; }
    std::string name() const { return file_ ? file_->name : std::string(); }
    Vec2 size() const { return file_ ? file_->size : Vec2(0); }
    const std::shared_ptr<const PictureFile>& file() const { return file_; }

    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<const PictureFile> file_;
};

} // namespace engine
