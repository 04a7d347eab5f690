/*
 * Builds triangle meshes by sweeping a flat line, about the y axis in `lathe` or along z in
 * `extrude`; the sphere, torus and disc are lathed and the box is extruded. The line is first
 * wound anticlockwise, which fixes its outward side, then `corners_of` gives its points normals,
 * and the swept corners form a grid of vertices. Triangles enter a mesh through `add_triangle`,
 * which reads the normals of their vertices, so vertices must be complete before they are joined.
 */
#include "engine/space/solids.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <numbers>
#include <numeric>

#include "engine/core/error.h"

namespace engine::solids {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// The cosine of the sharpest bend that is still smoothed: 50 degrees.
constexpr float smooth_bend = 0.64f;

/// A point of a line with its outward normal. A crease has two corners at one point.
struct Corner {
    Vec2 point;
    Vec2 normal;
    /// Moving against this by one unit moves both neighbouring sides inwards by one unit.
    Vec2 mitre;
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 on_circle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Measures `closed` but turns `points`, because an open profile encloses nothing by itself. The
// sum is twice the signed area: 2 for a unit square that runs anticlockwise, -2 for one that runs
// clockwise.
void make_anticlockwise(std::vector<Vec2>& points, std::vector<Vec2> closed) {
    float area = 0;
    for (size_t index = 0; index < closed.size(); ++index) {
        area += cross(closed[index], closed[(index + 1) % closed.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }
}

/// The line runs anticlockwise. It is a loop when it ends where it began.
std::vector<Corner> corners_of(const std::vector<Vec2>& line) {
    const size_t last = line.size() - 1;
    const bool loop = line.front() == line.back();
    std::vector<Corner> corners;
    for (size_t index = 0; index <= last; ++index) {
        // The end of an open line has a single side, which then counts as both and yields one
        // corner. In a loop the first point follows the last side.
        const size_t before = index > 0 ? index - 1 : loop ? last - 1 : 0;
        const size_t after = index < last ? index : loop ? 0 : last - 1;
        const Vec2 in = line[before + 1] - line[before], out = line[after + 1] - line[after];
        // The outside of an anticlockwise line is on its right, so a side (x, y) has the normal
        // (y, -x). Neighbouring points must differ, as a side without length has no direction.
        const Vec2 first = glm::normalize(Vec2(in.y, -in.x)), second = glm::normalize(Vec2(out.y, -out.x));
        // The divisor makes the mitre reach 1 along either normal: at a right angle (1, 0) + (0,
        // 1) is divided by 1 and stays (1, 1). Its floor keeps the mitre short at a spike, where
        // the divisor nears zero.
        const Vec2 mitre = (first + second) / std::max(1 + glm::dot(first, second), 0.5f);
        if (glm::dot(first, second) >= smooth_bend) {
            // The longer side has more say, so that a flat face beside a small curve stays flat.
            corners.push_back({line[index], glm::normalize(Vec2(in.y + out.y, -in.x - out.x)), mitre});
        } else {
            corners.push_back({line[index], first, mitre});
            corners.push_back({line[index], second, mitre});
        }
    }
    return corners;
}

/// Winds the triangle to agree with its normals, and drops it when it has no area.
void add_triangle(MeshData& mesh, unsigned a, unsigned b, unsigned c) {
    const auto& v = mesh.vertices;
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The doubled corners of a crease and the tips of a lathe leave such empty strips in the grid.
    if (facing == Vec3(0)) {
        return;
    }
    if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the vertices as a grid with rows of that length.
void add_grid(MeshData& mesh, unsigned row) {
    for (unsigned index = 0; index + row < mesh.vertices.size(); ++index) {
        if (index % row != row - 1) {
            add_triangle(mesh, index, index + 1, index + row);
            add_triangle(mesh, index + 1, index + row + 1, index + row);
        }
    }
}

/// Fills the anticlockwise polygon whose vertices start at `first`, by cutting off one ear after another.
void add_polygon(MeshData& mesh, unsigned first, const std::vector<Vec2>& points) {
    std::vector<unsigned> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // An ear bends left, or runs straight, and holds no other remaining point; a straight one only
    // adds an empty triangle, which is dropped. `misses` counts the vertices passed since the last
    // cut, and more of them than are left means that a full round found no ear.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const unsigned a = left[(at + left.size() - 1) % left.size()], b = left[at],
                       c = left[(at + 1) % left.size()];
        const auto is_left_of = [&](unsigned point, unsigned from, unsigned to) {
            return cross(points[to] - points[from], points[point] - points[from]) >= 0;
        };
        const auto is_in_ear = [&](unsigned point) {
            return points[point] != points[a] && points[point] != points[b] && points[point] != points[c] &&
                   is_left_of(point, a, b) && is_left_of(point, b, c) && is_left_of(point, c, a);
        };
        if (is_left_of(c, a, b) && std::ranges::none_of(left, is_in_ear)) {
            add_triangle(mesh, first + a, first + b, first + c);
            left.erase(left.begin() + at);
            misses = 0;
        } else if (++misses > left.size()) {
            throw Error("the outline crosses itself");
        }
    }
}

Rect bounds_of(const std::vector<Vec2>& points) {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

} // namespace

MeshData lathe(std::vector<Vec2> profile, int segments) {
    if (profile.size() < 2 || segments < 3) {
        throw Error("a lathe needs two points and three segments");
    }
    std::vector<Vec2> closed = profile;
    closed.insert(closed.end(), {{0, profile.back().y}, {0, profile.front().y}});
    make_anticlockwise(profile, closed);

    const Rect bounds = bounds_of(profile);
    MeshData mesh;
    for (const Corner& corner : corners_of(profile)) {
        // The vertices of a tip coincide, so a nearly upright normal is set fully upright for all
        // of them, while a steep cone keeps its slant. The first side of a four-step sphere leans
        // by 22.5 degrees, which gives 0.92 and passes.
        const bool is_pole = corner.point.x == 0 && std::abs(corner.normal.y) > 0.9f;
        const Vec2 normal = is_pole ? Vec2(0, glm::sign(corner.normal.y)) : corner.normal;
        const float height = (corner.point.y - bounds.min.y) / std::max(bounds.size().y, 1e-6f);
        // The last vertex repeats the place of the first, exactly so thanks to the remainder, but
        // ends the picture at 1 where the first begins it at 0.
        for (int segment = 0; segment <= segments; ++segment) {
            // The seam of a picture lies at the back.
            const Vec2 way = on_circle(2 * pi * (segment % segments) / segments + pi / 2);
            mesh.vertices.push_back({{way.x * corner.point.x, corner.point.y, way.y * corner.point.x},
                                     {way.x * normal.x, normal.y, way.y * normal.x},
                                     {float(segment) / segments, height}});
        }
    }
    add_grid(mesh, segments + 1);
    return mesh;
}

MeshData extrude(std::vector<Vec2> outline, float depth, float bevel) {
    if (outline.front() != outline.back()) {
        outline.push_back(outline.front());
    }
    if (outline.size() < 4) {
        throw Error("an outline needs three points");
    }
    make_anticlockwise(outline, outline);
    bevel = std::min(bevel, depth / 2);
    const Rect bounds = bounds_of(outline);
    const std::vector<Corner> corners = corners_of(outline);

    MeshData mesh;
    const auto add_vertex = [&](const Corner& corner, Vec2 tilt, float side) {
        // With depth 2 and bevel 0.2, the face lies at z = 1 and is drawn in by 0.2, the slope
        // lies at 0.94 and is drawn in by 0.06, and the wall begins at 0.8 on the outline itself.
        const Vec2 point = corner.point - corner.mitre * bevel * (1 - tilt.x);
        mesh.vertices.push_back({{point, side * (depth / 2 - bevel * (1 - tilt.y))},
                                 {corner.normal * tilt.x, side * tilt.y},
                                 (point - bounds.min) / bounds.size()});
    };
    // From the front face over the rim to the back face; a tilt is (outwards, along z).
    const Vec2 face(0, 1), slope = on_circle(pi / 4), wall(1, 0);
    // Without a bevel the three rings of a side coincide and differ only in their normals, which
    // leaves a hard edge.
    const std::pair<Vec2, float> rings[] = {{face, -1}, {slope, -1}, {wall, -1},
                                            {wall, 1},  {slope, 1},  {face, 1}};
    for (const auto& [tilt, side] : rings) {
        for (const Corner& corner : corners) {
            add_vertex(corner, tilt, side);
        }
    }
    add_grid(mesh, corners.size());

    outline.pop_back();
    for (const float side : {-1.f, 1.f}) {
        const unsigned first = mesh.vertices.size();
        for (const Vec2 point : outline) {
            // Either corner of a crease will do: they share point and mitre, and the face tilt
            // cancels their own normals.
            add_vertex(*std::ranges::find(corners, point, &Corner::point), face, side);
        }
        add_polygon(mesh, first, outline);
    }
    return mesh;
}

MeshData box(Vec3 size, float bevel) {
    const Vec2 half = Vec2(size.x, size.z) / 2.f;
    MeshData mesh;
    append(mesh, extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.y, bevel),
           compose(Vec3(0), from_euler({90, 0, 0}), Vec3(1)));
    return mesh;
}

MeshData sphere(float radius, int segments) {
    // Four steps bend the profile by 45 degrees each, whose cosine of 0.71 still counts as smooth;
    // three would crease it.
    const int steps = std::max(segments / 2, 4);
    std::vector<Vec2> profile{{0, -radius}};
    for (int step = 1; step < steps; ++step) {
        profile.push_back(radius * on_circle(pi * step / steps - pi / 2));
    }
    profile.emplace_back(0, radius);
    return lathe(profile, segments);
}

MeshData torus(float radius, float thickness, int segments) {
    constexpr int steps = 8;
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        // The remainder ends the circle exactly where it began, without which `corners_of` would
        // not see a loop.
        profile.push_back(Vec2(radius, 0) + thickness / 2 * on_circle(2 * pi * (step % steps) / steps));
    }
    return lathe(profile, segments);
}

MeshData disc(float radius, float hole, int segments) {
    // Running from the rim inwards gives the normal (0, 1), so the disc faces up. The profile
    // encloses no area, so `lathe` keeps this order.
    MeshData mesh = lathe({{radius, 0}, {hole, 0}}, segments);
    for (MeshData::Vertex& vertex : mesh.vertices) {
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * radius) + 0.5f;
    }
    return mesh;
}

void append(MeshData& whole, const MeshData& part, const Mat4& transform) {
    const unsigned first = whole.vertices.size();
    // The inverse transpose keeps normals at right angles to a stretched surface: doubling x turns
    // (1, 1, 0) into (0.5, 1, 0) before normalising. The transform must have an inverse.
    const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshData::Vertex vertex : part.vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(for_normals * vertex.normal);
        whole.vertices.push_back(vertex);
    }
    for (size_t index = 0; index < part.indices.size(); index += 3) {
        // A mirroring transform reverses the winding, so each triangle is wound anew by its moved
        // normals.
        add_triangle(whole, first + part.indices[index], first + part.indices[index + 1],
                     first + part.indices[index + 2]);
    }
}

} // namespace engine::solids
