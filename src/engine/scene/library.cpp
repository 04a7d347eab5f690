/*
 * Gathers the elements of the added XML files in one table by kind and name, and builds
 * controllers, prefabs and models from them on demand. A built asset is held only weakly, under
 * the address of its element: callers share one copy while any of them holds it, and the next
 * request after that builds it anew. A file must be added before anything in it is asked for.
 */
#include "engine/scene/library.h"

#include "engine/animation/clips.h"
#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/draw/space.h"
#include "engine/scene/scene_builder.h"

namespace engine {

namespace {

/// Remembered only while in use, so that a scene's pictures go with it.
template <class Asset, class Make>
std::shared_ptr<const Asset> remembered(std::weak_ptr<const Asset>& memory, const Make& make) {
    std::shared_ptr<const Asset> asset = memory.lock();
    if (!asset) {
        // `asset` owns the result until it is returned, since `memory` alone would let it die at
        // once. If `make` throws, the slot stays empty and the next call tries again.
        memory = asset = make();
    }
    return asset;
}

} // namespace

void Library::add(std::string file, std::string xml) {
    for (const Element& element : sources_.emplace_back(std::move(file), std::move(xml)).root().children()) {
        element.located([&] { add(element); });
    }
}

void Library::add(const Element& element) {
    if (element.name() == "define") {
        for (const auto& attribute : element.attributes()) {
            if (!constants_.values.emplace(attribute.name(), attribute.value()).second) {
                throw Error("the constant \"{}\" is defined twice", attribute.name());
            }
        }
    } else if (!elements_.emplace(std::pair(element.name(), element["name"]), element).second) {
        throw Error("the {} \"{}\" is defined twice", element.name(), element["name"]);
    }
}

const Element* Library::find(std::string_view kind, std::string_view name) const {
    const auto found = elements_.find({kind, name});
    // Adding more elements does not move this one, so its address can serve as the key of the
    // asset maps.
    return found == elements_.end() ? nullptr : &found->second;
}

const Element& Library::get(std::string_view kind, std::string_view name) const {
    const Element* element = find(kind, name);
    if (!element) {
        throw Error("no {} \"{}\"", kind, name);
    }
    return *element;
}

Controller Library::controller(std::string_view name) {
    const Element* element = find("controller", name);
    if (!element) {
        return {};
    }
    // A missing controller gives an empty one, while `model` goes through `get` and throws.
    return Controller(remembered(controllers_[element], [&] { return read_clips(*element, nullptr); }));
}

Template Library::prefab(std::string_view name) {
    const Element* element = find("template", name);
    if (!element) {
        return {};
    }
    return Template(
        remembered(prototypes_[element], [&] { return build_prototype(world().assets, *element, nullptr); }));
}

Model Library::model(std::string_view name) {
    const Element& element = get("model", name);
    return {remembered(meshes_[&element],
                       [&] { return std::make_shared<MeshData>(build_model(element, *this)); })};
}

} // namespace engine
