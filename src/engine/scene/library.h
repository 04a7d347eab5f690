#pragma once

#include <list>

#include "engine/animation/controller.h"
#include "engine/scene/placeholders.h"
#include "engine/scene/template.h"
#include "engine/scene/xml_source.h"
#include "engine/space/model.h"

namespace engine {

/// The named things that all scenes share: constants, styles, templates, controllers and models.
class Library {
public:
    /// Takes in the children of the file's root. A name may be used once for each kind.
    void add(std::string file, std::string xml);

    /// Null when there is none.
    const Element* find(std::string_view kind, std::string_view name) const;
    /// An error when there is none.
    const Element& get(std::string_view kind, std::string_view name) const;

    const Variables& constants() const { return constants_; }

    // None when there is no such thing.
    Controller controller(std::string_view name);
    Template prefab(std::string_view name);
    /// An error when there is none.
    Model model(std::string_view name);

private:
    void add(const Element& element);

    std::list<XmlSource> sources_;
    std::map<std::pair<std::string_view, std::string_view>, Element> elements_;
    Variables constants_;
    std::map<const Element*, std::weak_ptr<const Clips>> controllers_;
    std::map<const Element*, std::weak_ptr<const Prototype>> prototypes_;
    std::map<const Element*, std::weak_ptr<const MeshData>> meshes_;
};

} // namespace engine
