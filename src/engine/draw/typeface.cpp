/*
 * Reads fonts through HarfBuzz and turns them into what drawing text needs: a glyph and an advance
 * for each character, and outlines cut into straight edges. HarfBuzz works here in 4096 units per
 * em, and its results are divided by that before they are handed out. Each typeface owns the bytes
 * that its HarfBuzz font goes on reading. A set of four typefaces then finds one that has a given
 * character.
 */
#include "engine/draw/typeface.h"

#include <hb.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr float units_per_em = 4096;

using Edges = std::vector<Typeface::Edge>;

void add_curve(Edges& edges, Vec2 start, Vec2 first, Vec2 second, Vec2 end) {
    constexpr float tolerance = units_per_em / 1500;
    const float bend =
        std::max(glm::length(start - 2.f * first + second), glm::length(first - 2.f * second + end));
    // A chord strays from the curve by at most 0.75 * bend / steps squared, so this many steps
    // stay within the tolerance of about 2.73 units: a bend of 100 gives 1 + int(5.24) = 6, a bend
    // of 0 a single edge.
    const int steps = 1 + int(std::sqrt(0.75f * bend / tolerance));
    Vec2 from = start;
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / steps;
        const float s = 1 - t;
        const Vec2 to = s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end;
        edges.push_back({from / units_per_em, to / units_per_em});
        // The next edge starts exactly where this one ended, and at the last step `s` is 0, so the
        // curve reaches `end` without a gap.
        from = to;
    }
}

// HarfBuzz moves the pen's current point only after this returns, so it is still the start of the
// line.
void on_line(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float x, float y, void*) {
    static_cast<Edges*>(edges)->push_back(
        {Vec2(pen->current_x, pen->current_y) / units_per_em, Vec2(x, y) / units_per_em});
}

void on_curve(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float x1, float y1, float x2, float y2,
              float x, float y, void*) {
    add_curve(*static_cast<Edges*>(edges), {pen->current_x, pen->current_y}, {x1, y1}, {x2, y2}, {x, y});
}

constexpr hb_feature_t without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

Typeface::Typeface(std::string file) : file_(std::move(file)) {
    static std::atomic<unsigned> typefaces = 0;
    id_ = ++typefaces;

    // The blob only points at the bytes of `file_`, which must stay in place unchanged while
    // `font_` lives. The font keeps its own references to face and blob, so ours are dropped here.
    hb_blob_t* blob = hb_blob_create(file_.data(), file_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    font_ = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(font_, int(units_per_em), int(units_per_em));

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents;
    if (hb_font_get_nominal_glyph(font_, 'H', &capital) &&
        hb_font_get_glyph_extents(font_, capital, &extents)) {
        cap_height_ = extents.y_bearing / units_per_em;
    }
}

Typeface::~Typeface() {
    hb_font_destroy(font_);
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, character, &glyph);
}

std::vector<Typeface::Shaped> Typeface::shape(std::u32string_view text) const {
    // These features can join or split characters, which would leave entries of the result empty
    // or overwritten.
    static constexpr hb_feature_t features[] = {
        without(HB_TAG('l', 'i', 'g', 'a')),
        without(HB_TAG('c', 'l', 'i', 'g')),
        without(HB_TAG('c', 'a', 'l', 't')),
        without(HB_TAG('c', 'c', 'm', 'p')),
    };
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    for (size_t index = 0; index < text.size(); ++index) {
        hb_buffer_add(buffer.get(), text[index], index);
    }
    hb_shape(font_, buffer.get(), features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> shaped(text.size());
    for (unsigned index = 0; index < count; ++index) {
        // The cluster is the index given to the character above, and after shaping `codepoint`
        // holds a glyph number. A character without a glyph in its cluster keeps glyph 0 and no
        // advance.
        shaped[glyphs[index].cluster] = {glyphs[index].codepoint, positions[index].x_advance / units_per_em};
    }
    return shaped;
}

std::vector<Typeface::Edge> Typeface::outline(unsigned glyph) const {
    // HarfBuzz turns quadratic curves into cubic ones and closes each contour with a line.
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_line_to_func(pen, on_line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, on_curve, nullptr, nullptr);
    Edges edges;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(font_, glyph, pen, &edges);
#else
    hb_font_get_glyph_shape(font_, glyph, pen, &edges);
#endif
    hb_draw_funcs_destroy(pen);
    return edges;
}

const Typeface& Fonts::Faces::operator[](Face face) const {
    return face == Face::display ? display : face == Face::bold ? bold : text;
}

const Typeface* Fonts::Faces::find(Face wanted, char32_t character) const {
    // A character missing from display is looked for in bold, then in fallback; one missing from
    // text goes straight to fallback.
    for (const Typeface* face : {&(*this)[wanted], wanted == Face::text ? &text : &bold, &fallback}) {
        if (face->has(character)) {
            return face;
        }
    }
    return nullptr;
}

Fonts::Fonts(Files files)
    : faces_(new Faces{Typeface(std::move(files.text)), Typeface(std::move(files.bold)),
                       Typeface(std::move(files.display)), Typeface(std::move(files.fallback))}) {
    // Bytes that are no font raise no error when the typeface is made, so a bad file is noticed
    // here.
    for (const Face face : {Face::text, Face::bold, Face::display}) {
        if (!(*faces_)[face].has('?')) {
            throw std::runtime_error("a font file is missing or damaged");
        }
    }
}

Fonts::~Fonts() = default;

} // namespace engine
