#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Assets;
class Bundle;
class Element;
struct Node;

/// Objects that belong to no world yet: the children of `root`.
struct BuiltScene {
    std::shared_ptr<Node> root;
    Vec2 canvas{0};
};

/// What a `Template` copies: the one child of `holder`.
struct Prototype {
    std::shared_ptr<Node> holder;
};

// Both raise an error with file and line for anything unknown or malformed.
BuiltScene build_scene(const Assets& assets, const std::string& name);
std::shared_ptr<const Prototype> build_prototype(const Assets& assets, const Element& blueprint,
                                                 const Bundle* at_hand);

} // namespace engine
