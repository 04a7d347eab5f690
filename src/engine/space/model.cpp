/*
 * Builds one mesh from the element tree of a model. Builder walks the groups recursively, fills
 * constants into each part's attributes, has the solid made and painted, and appends it once per
 * copy to the mesh of the group round it. build_model starts that walk at the root, refuses an
 * empty result and measures the bounds last.
 */
#include "engine/space/model.h"

#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/scene/library.h"
#include "engine/scene/object_builder.h"
#include "engine/space/path.h"
#include "engine/space/solids.h"

namespace engine {

namespace {

constexpr int deepest_nesting = 16;

/// A part's attributes. Each is taken once, and any that is left over is a mistake.
struct Part {
    Attributes attributes;

    template <class T>
    T take(std::string_view name, T otherwise) {
        const std::string text = attributes.take(name);
        // An attribute with empty text counts as absent and gives the default.
        return text.empty() ? otherwise : parse<T>(text);
    }

    template <class T>
    T require(std::string_view name) {
        if (!attributes.contains(name)) {
            throw Error("the attribute \"{}\" is missing", name);
        }
        return take(name, T());
    }

    std::vector<Vec2> path() { return read_path(require<std::string>("path")); }
    int segments() { return take("segments", 24); }
};

// Each maker takes only the attributes it knows. So a "bevel" on a sphere stays behind in the
// Part, and add_part reports it.
const std::map<std::string_view, MeshData (*)(Part&)> solid_makers = {
    {"lathe", [](Part& p) { return solids::lathe(p.path(), p.segments()); }},
    {"extrude",
     [](Part& p) { return solids::extrude(p.path(), p.require<float>("depth"), p.take("bevel", 0.f)); }},
    {"box", [](Part& p) { return solids::box(p.require<Vec3>("size"), p.take("bevel", 0.f)); }},
    {"sphere", [](Part& p) { return solids::sphere(p.require<float>("radius"), p.take("segments", 16)); }},
    {"torus",
     [](Part& p) {
         return solids::torus(p.require<float>("radius"), p.require<float>("thickness"), p.segments());
     }},
    {"disc",
     [](Part& p) { return solids::disc(p.require<float>("radius"), p.take("hole", 0.f), p.segments()); }},
};

/// What a part inherits from the group round it.
struct Paint {
    std::string color = "main";
    float glow = 0;

    void apply(MeshData& mesh) const {
        const bool main = color == "main", accent = color == "accent";
        // "main" and "accent" are no colors to parse. Such a vertex gets black as its own color
        // and a full share of 255 in the matching slot of `shares`.
        const Color own = main || accent ? Color::rgb(0) : parse<Color>(color);
        for (MeshData::Vertex& vertex : mesh.vertices) {
            vertex.color = glm::vec4(own.r, own.g, own.b, 1) * 255.f + 0.5f;
            vertex.shares = glm::vec4(main, accent, glm::clamp(glow, 0.f, 1.f), 0) * 255.f;
        }
    }
};

struct Builder {
    const Library& library;

    MeshData group(const Element& element, const Paint& paint, int depth) const {
        // This also ends a `use` that leads back to its own model, which would otherwise recurse
        // for ever.
        if (depth > deepest_nesting) {
            throw Error("models are nested too deeply");
        }
        MeshData mesh;
        for (const Element& child : element.children()) {
            child.located([&] { add_part(mesh, child, paint, depth + 1); });
        }
        return mesh;
    }

    // The paint comes by value, so what a part changes reaches its own children but not its
    // siblings.
    void add_part(MeshData& whole, const Element& element, Paint paint, int depth) const {
        Part part;
        for (const auto& attribute : element.attributes()) {
            part.attributes.emplace(attribute.name(), library.constants().fill(attribute.value()));
        }
        // This has to come before shape_of, which hands the paint on to the parts of a group.
        paint = {part.take("color", paint.color), part.take("glow", paint.glow)};
        const MeshData shape = shape_of(element, part, paint, depth);

        Mat4 place = compose(part.take("at", Vec3(0)), from_euler(part.take("euler", Vec3(0))),
                             part.take("scale", Vec3(1)));
        // The scale is fixed at 1, so all copies keep the size of the first.
        const Mat4 to_next =
            compose(part.take("step", Vec3(0)), from_euler(part.take("turn", Vec3(0))), Vec3(1));
        for (int copies = part.take("copies", 1); copies > 0; --copies) {
            solids::append(whole, shape, place);
            // Multiplying from the left applies step and turn in the axes of the group, round its
            // origin. With at "2 0 0", turn "0 90 0" and 4 copies, the parts stand in a ring of
            // radius 2.
            place = to_next * place;
        }
        // Only now has everything been taken, by shape_of as well as here, so what is left is
        // unknown to this part.
        if (!part.attributes.empty()) {
            throw Error("<{}> has no attribute \"{}\"", element.name(), part.attributes.begin()->first);
        }
    }

    MeshData shape_of(const Element& element, Part& part, const Paint& paint, int depth) const {
        if (element.name() == "group") {
            return group(element, paint, depth);
        }
        if (element.name() == "use") {
            // The root of the used model passes on the paint of the `use`, so parts of it without
            // a color of their own follow the place of use.
            return group(library.get("model", part.require<std::string>("model")), paint, depth);
        }
        const auto maker = solid_makers.find(element.name());
        if (maker == solid_makers.end()) {
            throw Error("a model has no part <{}>", element.name());
        }
        MeshData solid = maker->second(part);
        // Only solids are painted here; the parts of a group already got their paint on the way
        // down.
        paint.apply(solid);
        return solid;
    }
};

// Needs at least one vertex. The ball goes round the bounding box: corners (0, 0, 0) and (2, 4, 4)
// give the centre (1, 2, 2) and the radius 3.
void measure(MeshData& mesh) {
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const MeshData::Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    mesh.centre = (low + high) / 2.f;
    mesh.radius = glm::distance(low, high) / 2;
}

} // namespace

void read(Model& value, const Attribute& from) {
    value = from.text.empty() ? Model() : world().assets.library().model(from.text);
}

MeshData build_model(const Element& model, const Library& library) {
    MeshData mesh = Builder{library}.group(model, {}, 0);
    // Checked before measure, which reads the first vertex.
    if (mesh.indices.empty()) {
        model.located([] { throw Error("the model is empty"); });
    }
    measure(mesh);
    return mesh;
}

} // namespace engine
