#pragma once

#include <vector>

#include "engine/draw/space.h"

/// The shapes of which meshes are made. They leave colours and bounds to whoever puts them together.
namespace engine::solids {

/// Turns a profile of (radius, height) points about the y axis. Gentle bends are smooth, others creased.
MeshData lathe(std::vector<Vec2> profile, int segments);

/// Gives an outline in the x-y plane a depth along z, half to either side, and rounds its rim.
MeshData extrude(std::vector<Vec2> outline, float depth, float bevel);

/// A picture lies on its top, with its upper edge towards +z.
MeshData box(Vec3 size, float bevel);
MeshData sphere(float radius, int segments);

// These two lie in the x-z plane.
MeshData torus(float radius, float thickness, int segments);
MeshData disc(float radius, float hole, int segments);

/// Adds `part` to `whole`, moved by `transform`.
void append(MeshData& whole, const MeshData& part, const Mat4& transform);

} // namespace engine::solids
