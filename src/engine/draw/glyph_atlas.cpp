/*
 * Packs the distance fields of glyphs into one single-channel texture, in rows from left to right,
 * and remembers where each lies. A field is made when its glyph is first asked for. Clearing
 * forgets the places but keeps the texture, whose texels are then written over.
 */
#include "engine/draw/glyph_atlas.h"

#include "engine/draw/distance_field.h"

namespace engine {

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, width, height);
}

const GlyphAtlas::Glyph* GlyphAtlas::find_or_add(const Typeface& face, unsigned glyph) {
    // The face fills the upper half and the glyph the lower: face 2 with glyph 5 gives
    // 0x200000005.
    const std::uint64_t key = std::uint64_t(face.id()) << 32 | glyph;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    const DistanceField field = make_distance_field(face.outline(glyph));
    // At x 2000 a field 60 wide would pass 2048, so it starts a new row under the tallest field of
    // the last one.
    if (next_.x + field.size.x > width) {
        next_ = {0, next_.y + std::exchange(row_height_, 0)};
    }
    if (next_.y + field.size.y > height) {
        return nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The rows are packed bytes; the default alignment of 4 would skew fields whose width is not a
    // multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, field.size.x, field.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    field.values.data());

    const Glyph added{{Vec2(field.origin) / DistanceField::texels_per_em,
                       Vec2(field.origin + field.size) / DistanceField::texels_per_em},
                      {next_, next_ + field.size}};
    next_.x += field.size.x;
    row_height_ = std::max(row_height_, field.size.y);
    // An unordered_map keeps its elements in place as it grows, so the pointer holds until clear.
    return &(glyphs_[key] = added);
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    next_ = {0, 0};
    row_height_ = 0;
}

} // namespace engine
