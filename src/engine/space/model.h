#pragma once

#include <memory>

#include "engine/core/values.h"

namespace engine {

class Element;
class Library;
struct MeshData;

/// A shared, unchanging mesh, or none. Scenes give the name of a `<model>` in the library.
struct Model {
    std::shared_ptr<const MeshData> mesh;
};

void read(Model& value, const Attribute& from);

/// Puts the parts of a `<model>` together. Errors name file and line.
MeshData build_model(const Element& model, const Library& library);

} // namespace engine
