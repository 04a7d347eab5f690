/*
 * Tells which flat items add their colour, and when such light fits within the opacity of a
 * matching quad below it. Sprites can pass the first test but not the second, which compares two
 * quads.
 */
#include "engine/draw/added_light.h"

#include "engine/draw/quad_batch.h"

namespace engine {

bool adds_light(const FlatItem& item) {
    if (const Quad* quad = std::get_if<Quad>(&item.content)) {
        return quad->blend == Blend::add;
    }
    const Sprites* sprites = std::get_if<Sprites>(&item.content);
    return sprites && sprites->blend == Blend::add;
}

bool adds_within(const FlatItem& light, const FlatItem& below) {
    const Quad* added = std::get_if<Quad>(&light.content);
    const Quad* copy = std::get_if<Quad>(&below.content);
    // The areas, transforms and clips must match exactly, so even a tiny shift between the two
    // quads gives false.
    if (!added || !copy || added->blend != Blend::add || copy->blend != Blend::normal || !added->picture ||
        added->picture != copy->picture || added->area != copy->area || added->uv != copy->uv ||
        light.placement.transform != below.placement.transform ||
        light.placement.clip != below.placement.clip || light.placement.in_3d || below.placement.in_3d) {
        return false;
    }
    const glm::ivec4 lit = QuadBatch::paint(added->color * light.placement.tint, Blend::add);
    const glm::ivec4 under = QuadBatch::paint(copy->color * below.placement.tint);
    // With an opacity of 200, a copy's red of 120 leaves room for a light of up to 80; 81 fails.
    return glm::all(glm::lessThanEqual(glm::ivec3(lit) + glm::ivec3(under), glm::ivec3(under.a)));
}

} // namespace engine
