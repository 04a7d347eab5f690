/*
 * Draws 3D space in an order that lets the depth buffer do its work: solid meshes from near to
 * far, the sky behind them, then see-through things from far to near. All this goes into a target
 * of its own, which is copied to the one bound before. See-through entries on layers above 0
 * follow after that copy, without a depth test. Flat items are batched while meshes are drawn at
 * once, so the batch is flushed wherever the two meet or the OpenGL state changes.
 */
#include "engine/draw/space_painter.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

View view_of(const CameraItem& camera, Vec2 visible) {
    const float aspect = visible.x / visible.y;
    // `slope` is the tangent of half the vertical angle. A 4:3 window scales it by 1.33, so 60
    // degrees become about 75 and the width seen at 16:9 stays in view. Wider windows keep the
    // given angle.
    const float slope = std::tan(glm::radians(camera.field_of_view) / 2) * std::max(1.f, 16.f / 9 / aspect);
    const Mat4 lens =
        glm::perspectiveLH_NO(2 * std::atan(slope), aspect, camera.near_plane, camera.far_plane);
    return {lens * glm::inverse(compose(camera.position, camera.rotation, Vec3(1))), camera.rotation};
}

Vec3 centre_of(const MeshItem& item) {
    return item.placement.transform * glm::vec4(item.mesh->centre, 1);
}

// Tests the mesh's sphere against the six planes of the view. The longest axis scales the radius:
// a radius of 2 under a scale of (1, 3, 1) counts as 6. A sphere just outside a corner may still
// pass, which costs time but loses nothing.
bool is_in_sight(const MeshItem& item, const View& view) {
    const glm::mat3 axes = item.placement.transform;
    const float radius =
        item.mesh->radius * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const glm::vec4 centre(centre_of(item), 1);
    for (int side = 0; side < 6; ++side) {
        const glm::vec4 plane =
            glm::row(view.projection, 3) + glm::row(view.projection, side / 2) * (side % 2 ? 1.f : -1.f);
        // The planes are not normalised, so the radius is multiplied by the length of the plane's
        // normal instead.
        if (glm::dot(plane, centre) < -radius * glm::length(Vec3(plane))) {
            return false;
        }
    }
    return true;
}

bool share_a_plane(const FlatItem& first, const FlatItem& second) {
    if (std::holds_alternative<Sprites>(first.content) || std::holds_alternative<Sprites>(second.content)) {
        return false;
    }
    const Mat4 &a = first.placement.transform, &b = second.placement.transform;
    const Vec3 normal = glm::normalize(glm::cross(Vec3(a[0]), Vec3(a[1])));
    const auto lies_in_it = [&](Vec3 way) {
        // Allows a slant of about half a degree, or an offset of 1 unit between origins 100 apart.
        // `<=` lets two items with the same origin pass, as both sides are then 0.
        return std::abs(glm::dot(way, normal)) <= 0.01f * glm::length(way);
    };
    return lies_in_it(b[0]) && lies_in_it(b[1]) && lies_in_it(b[3] - a[3]);
}

} // namespace

void SpacePainter::draw(const Frame::Items& items, glm::ivec2 pixels) {
    const CameraItem& camera = *items.camera;
    const View view = view_of(camera, items.visible);
    idle_frames_ = 0;
    target_.bind(pixels);
    gl::clear(camera.background);

    std::vector<Entry> solid, see_through;
    for (const MeshItem& item : items.meshes) {
        if (is_in_sight(item, view)) {
            (meshes_.is_opaque(item) ? solid : see_through)
                .push_back({item.placement.layer, glm::distance(centre_of(item), camera.position), &item});
        }
    }
    add_flat_entries(items, see_through);

    // Near things first and the sky last, so that hidden pixels are never shaded.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshes_.begin(camera, view.projection);
    std::ranges::stable_sort(solid, {}, &Entry::distance);
    for (const Entry& entry : solid) {
        meshes_.draw(*entry.mesh);
    }
    // From here on depth is tested but not written, so see-through things cannot cut holes into
    // each other. Their order alone decides how they blend.
    glDepthMask(GL_FALSE);
    draw_sky(camera, items.visible);

    // The negated distance puts far things first: 30 and 10 become -30 and -10. The sort must be
    // stable for items of equal distance to keep their order.
    std::ranges::stable_sort(see_through, {},
                             [](const Entry& entry) { return std::pair(entry.layer, -entry.distance); });
    // For layers -1, 0, 0 and 2 this points at the 2, which therefore lies over all solid meshes,
    // however near they are.
    const auto on_top = std::ranges::upper_bound(see_through, 0, {}, &Entry::layer);
    draw_see_through({see_through.begin(), on_top}, view);
    glDisable(GL_DEPTH_TEST);
    target_.copy_back();
    draw_see_through({on_top, see_through.end()}, view);
}

void SpacePainter::end_frame() {
    constexpr int frames_kept = 90;
    meshes_.end_frame();
    // `draw` resets the count, so the buffers go in the 90th frame in a row without space. The
    // count then runs past the limit, and they are released just once.
    if (idle_frames_++ == frames_kept) {
        target_.release();
    }
}

/// Neighbours in one plane, such as a panel and its text, count as equally far and so keep their order.
void SpacePainter::add_flat_entries(const Frame::Items& items, std::vector<Entry>& entries) {
    const FlatItem* leader = nullptr;
    for (const FlatItem& item : items.space) {
        // Comparing with the leader rather than the previous item keeps small slants from adding
        // up along a row of neighbours.
        if (!leader || !share_a_plane(*leader, item)) {
            leader = &item;
        }
        const float distance = glm::distance(Vec3(leader->placement.transform[3]), items.camera->position);
        entries.push_back({item.placement.layer, distance, nullptr, &item});
    }
}

/// The picture is laid side by side with its mirror images, four to a full turn, and so has no seam.
void SpacePainter::draw_sky(const CameraItem& camera, Vec2 visible) {
    if (!camera.sky) {
        return;
    }
    const Vec2 fit = visible / camera.sky.size();
    // The larger ratio makes the picture cover the window. A square picture in a 1600 by 900 view
    // becomes 1600 by 1600.
    const Vec2 size = camera.sky.size() * std::max(fit.x, fit.y);
    const Vec3 degrees = to_euler(camera.rotation);
    const Vec2 slide(degrees.y / 90, (20 - degrees.x) / 90);

    View farthest = View::of_canvas(visible);
    // Just short of the greatest depth, so solid meshes in front hide the sky.
    farthest.projection[3].z = 0.999999f;
    // Two tiles each way suffice, as a tile is at least as large as the window. At a slide of
    // 1.25, tiles 1 and 2 reach from -0.75 to 1.25 tile widths, and the window needs at most -0.5
    // to 0.5.
    for (const Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 tile = glm::floor(slide) + step;
        // Odd tiles run their texture coordinates from 1 to 0, so neighbours meet at the same edge
        // of the picture. This also holds for negative tiles, as `glm::mod` turns -1 into 1.
        const Vec2 mirrored = glm::mod(tile, 2.f);
        const Rect area{(tile - 0.5f - slide) * size, (tile + 0.5f - slide) * size};
        flat_.draw({{}, Quad{area, camera.sky, {mirrored, 1.f - mirrored}}}, farthest);
    }
    flat_.flush();
}

void SpacePainter::draw_see_through(std::span<const Entry> entries, const View& view) {
    for (const Entry& entry : entries) {
        if (entry.flat) {
            flat_.draw(*entry.flat, view);
        } else {
            // Flat items farther away may still wait in the batch and have to be drawn before this
            // mesh.
            flat_.flush();
            meshes_.draw(*entry.mesh);
        }
    }
    flat_.flush();
}

} // namespace engine
