#pragma once

#include "engine/core/object.h"

namespace engine {

struct Prototype;

/// A shared blueprint of an object with its descendants, or none.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const Prototype> prototype) : prototype_(std::move(prototype)) {}

    explicit operator bool() const { return prototype_ != nullptr; }
    Vec2 size() const;
    /// That of the object that it makes.
    const std::string& name() const;

    /// Makes the object as the last child of `parent`, or as a root of the scene.
    Object instantiate(const Object& parent) const;
    Object instantiate(const Object& parent, Vec3 world_position) const;

private:
    Node& node() const;

    std::shared_ptr<const Prototype> prototype_;
};

} // namespace engine
