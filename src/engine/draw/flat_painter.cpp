/*
 * Turns quads, texts and sprites into textured rectangles in one batch, setting the fill, texture
 * and scissor before the corners are added. `begin` must come first in a frame, since scissors,
 * picture scales and coverage tests rest on the window rectangle and pixel ratio that it sets. The
 * canvas has its origin in the middle of the window. Quads wait in the batch, so a change of
 * limit, direction or glyph atlas flushes it first.
 */
#include "engine/draw/flat_painter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/draw/distance_field.h"
#include "engine/draw/letters.h"

namespace engine {
namespace {

using Fill = QuadBatch::Fill;

// Says nothing of the picture's own transparency, which `draw_quad` and `hides_everything` check
// through the texture's `opaque`.
bool is_solid(const Placement& placement, const Quad& quad) {
    return quad.blend == Blend::normal && quad.color.a * placement.tint.a >= 1;
}

Rect shrunk(const Rect& rect, float margin) {
    return {rect.min + margin, rect.max - margin};
}

/// The directions of the world in which an unturned sprite's right and top lie.
std::pair<Vec3, Vec3> plane_of(Sprites::Facing facing, const View& view) {
    if (facing == Sprites::Facing::ground) {
        return {{1, 0, 0}, {0, 0, 1}};
    }
    const Vec3 up(0, 1, 0);
    return {view.rotation * Vec3(1, 0, 0), facing == Sprites::Facing::upright ? up : view.rotation * up};
}

} // namespace

void FlatPainter::begin(Vec2 visible, glm::ivec2 pixels) {
    screen_ = Rect::around({0, 0}, visible);
    limit_ = screen_;
    pixels_per_unit_ = Vec2(pixels) / visible;
    rows_ = pixels.y;
}

void FlatPainter::turn_upside_down(bool on) {
    // Waiting quads have scissors reckoned for the old direction.
    batch_.flush();
    upside_down_ = on;
}

void FlatPainter::limit_to(const Rect& area) {
    batch_.flush();
    limit_ = area.intersection(screen_);
}

void FlatPainter::draw(const FlatItem& item, const View& view) {
    const Mat4 transform = view.projection * item.placement.transform;
    if (const Quad* quad = std::get_if<Quad>(&item.content)) {
        draw_quad(item.placement, *quad, transform);
    } else if (const TextItem* text = std::get_if<TextItem>(&item.content)) {
        draw_text(item.placement, *text, transform);
    } else {
        draw_sprites(item.placement, std::get<Sprites>(item.content), view);
    }
}

bool FlatPainter::covers_screen(const FlatItem& item) const {
    const Quad* quad = std::get_if<Quad>(&item.content);
    const Mat4& transform = item.placement.transform;
    // A turned quad is refused, even by a quarter turn, so two opposite corners are enough for the
    // test below.
    if (!quad || !is_solid(item.placement, *quad) || transform[0].y != 0 || transform[1].x != 0) {
        return false;
    }
    const Rect covered = quad->area.transformed(transform).intersection(item.placement.clip);
    // Pixel centres lie half a pixel inside the edge, so a quad may fall a quarter pixel short and
    // still cover them: at 2 pixels per unit the margin is 0.125 units.
    const Rect pixel_centres = shrunk(screen_, 0.25f / pixels_per_unit_.x);
    return covered.contains(pixel_centres.min) && covered.contains(pixel_centres.max);
}

bool FlatPainter::hides_everything(const FlatItem& item) {
    return covers_screen(item) && texture_of(item.placement, std::get<Quad>(item.content)).opaque;
}

void FlatPainter::draw_quad(const Placement& placement, const Quad& quad, const Mat4& transform) {
    const TextureCache::Texture texture = texture_of(placement, quad);
    batch_.set_state({
        .fill = !quad.picture      ? Fill::color
                : texture.minified ? Fill::minified_picture
                                   : Fill::picture,
        .texture = texture.name,
        .blended = !(texture.opaque && is_solid(placement, quad)),
        .scissor = scissor_of(placement),
    });
    // uv counts from the bottom and the texture from the top: the lowest quarter, 0 to 0.25,
    // becomes 1 to 0.75. Mirrored ranges stay mirrored.
    const Rect top_down{{quad.uv.min.x, 1 - quad.uv.min.y}, {quad.uv.max.x, 1 - quad.uv.max.y}};
    batch_.add(transform, quad.area, top_down, QuadBatch::paint(quad.color * placement.tint, quad.blend));
}

void FlatPainter::draw_sprites(const Placement& placement, const Sprites& sprites, const View& view) {
    const TextureCache::Texture texture =
        sprites.picture ? textures_.get(sprites.picture, TextureCache::any_scale) : TextureCache::Texture{};
    batch_.set_state({
        .fill = sprites.picture ? Fill::minified_picture : Fill::color,
        .texture = texture.name,
        .scissor = scissor_of(placement),
    });
    const auto [right, up] = plane_of(sprites.facing, view);
    for (const Sprites::Sprite& sprite : sprites.all) {
        // Only the part of the streak that lies in the sprite's plane counts. If that is (3, 4),
        // its length is 5, so the sprite's top points along (0.6, 0.8) and its height grows by 5.
        // Without a streak, `radians` turns the sprite counterclockwise.
        const Vec2 streak(glm::dot(sprite.streak, right), glm::dot(sprite.streak, up));
        const float extra = glm::length(streak);
        const Vec2 top =
            extra > 0 ? streak / extra : Vec2(-std::sin(sprite.radians), std::cos(sprite.radians));
        // The sprite's own position places it; the placement's transform is not applied.
        const Mat4 plane{glm::vec4(right * top.y - up * top.x, 0), glm::vec4(right * top.x + up * top.y, 0),
                         glm::vec4(0), glm::vec4(sprite.position, 1)};
        batch_.add(view.projection * plane, Rect::around({0, 0}, sprite.size + Vec2(0, extra)),
                   {{0, 1}, {1, 0}}, QuadBatch::paint(sprite.color * placement.tint, sprites.blend));
    }
}

void FlatPainter::draw_text(const Placement& placement, const TextItem& text, const Mat4& transform) {
    batch_.set_state({.fill = Fill::glyph, .texture = glyphs_.texture(), .scissor = scissor_of(placement)});
    const TextLayout::Lines& lines = text.layout->lines();
    const TextStyle& style = lines.style;
    // Text laid out smaller than its style asks keeps its proportions: 30 instead of 40 gives
    // 0.75, and an outline of 4 becomes 3.
    const float shrink = lines.font_size / style.font_size;

    // The outline lies under the letters too. It fades faster than they do, or a fading text would darken.
    const float opacity = text.color.a * placement.tint.a;
    // Alpha counts twice: the text's in this product, the tint's here and again in `draw_stroke`.
    // At half alpha the letters have 0.5 and the rim 0.25 of its own.
    const Color rim = style.outline_color.with_alpha(style.outline_color.a * text.color.a * opacity);
    if (style.drop != 0) {
        draw_stroke(placement, text, transform, {rim, style.outline * shrink, style.drop * shrink});
    }
    if (style.outline > 0) {
        draw_stroke(placement, text, transform, {rim, style.outline * shrink});
    }
    draw_stroke(placement, text, transform, {.color = text.color, .takes_tag_colors = true});
}

void FlatPainter::draw_stroke(const Placement& placement, const TextItem& text, const Mat4& transform,
                              const Stroke& stroke) {
    constexpr float texels_per_em = DistanceField::texels_per_em;
    constexpr float soft_edge = 3;
    const std::vector<Letter>& letters = text.layout->lines().letters;
    for (size_t index = 0; index < std::min(text.characters, letters.size()); ++index) {
        const Letter& letter = letters[index];
        if (letter.glyph == 0) {
            continue;
        }
        const GlyphAtlas::Glyph* glyph = glyphs_.find_or_add(*letter.face, letter.glyph);
        // Without a glyph the atlas is emptied and asked once more. Waiting quads still point into
        // it, so they are drawn first.
        if (!glyph) {
            batch_.flush();
            glyphs_.clear();
            glyph = glyphs_.find_or_add(*letter.face, letter.glyph);
        }
        if (!glyph || glyph->area.empty()) {
            continue;
        }
        // From canvas units to texels of the field: 2 units at a letter size of 40 are 0.05 em.
        // The cap leaves room for the soft edge within the field's margin.
        const float grow =
            std::min(stroke.grow / letter.size * texels_per_em, DistanceField::outside - soft_edge);
        // What the stroke does not need of the margin is cut from the quad in em and from its
        // place in the atlas in texels, so the letter keeps its size.
        const float unused = std::max(DistanceField::outside - soft_edge - grow, 0.5f);
        const Rect area = shrunk(glyph->area, unused / texels_per_em);
        const Vec2 pen = letter.position - Vec2(0, stroke.drop);
        // A tag's colour replaces the text's but still fades with it.
        const Color color = stroke.takes_tag_colors && letter.color
                                ? letter.color->with_alpha(letter.color->a * stroke.color.a)
                                : stroke.color;
        batch_.add(transform, {pen + area.min * letter.size, pen + area.max * letter.size},
                   shrunk(glyph->place, unused), QuadBatch::paint(color * placement.tint), grow);
    }
}

void FlatPainter::want(const FlatItem& item) {
    if (const Quad* quad = std::get_if<Quad>(&item.content); quad && quad->picture) {
        textures_.want(quad->picture, scale_of(item.placement, *quad));
    } else if (const Sprites* sprites = std::get_if<Sprites>(&item.content); sprites && sprites->picture) {
        textures_.want(sprites->picture, TextureCache::any_scale);
    }
}

TextureCache::Texture FlatPainter::texture_of(const Placement& placement, const Quad& quad) {
    return quad.picture ? textures_.get(quad.picture, scale_of(placement, quad)) : TextureCache::Texture{};
}

float FlatPainter::scale_of(const Placement& placement, const Quad& quad) const {
    if (placement.in_3d) {
        return TextureCache::any_scale;
    }
    const Vec2 stretch{glm::length(Vec2(placement.transform[0])), glm::length(Vec2(placement.transform[1]))};
    const Vec2 texels = glm::max(glm::abs(quad.uv.size()) * quad.picture.size(), 0.01f);
    // Half the width of a 512 pixel picture is 256 texels; over 64 units at 2 pixels each that
    // gives 128 / 256 = 0.5. The floor of 0.01 above keeps an empty uv from dividing by zero.
    const Vec2 scale = glm::abs(quad.area.size()) * stretch * pixels_per_unit_ / texels;
    return std::max(scale.x, scale.y);
}

glm::ivec4 FlatPainter::scissor_of(const Placement& placement) const {
    return pixels_of(placement.in_3d ? limit_ : limit_.intersection(placement.clip));
}

glm::ivec4 FlatPainter::pixels_of(const Rect& area) const {
    if (area.empty()) {
        return glm::ivec4(0);
    }
    // Both edges are rounded, not the size, so adjoining areas meet without a gap or an overlap.
    const glm::ivec2 low = glm::round((area.min - screen_.min) * pixels_per_unit_);
    const glm::ivec2 high = glm::round((area.max - screen_.min) * pixels_per_unit_);
    // Upside down, rows 100 to 300 of 1080 start at 1080 - 300 = 780.
    return {low.x, upside_down_ ? rows_ - high.y : low.y, high - low};
}

} // namespace engine
