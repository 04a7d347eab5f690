/*
 * Turns SVG text into the bytes of a PNG file: librsvg parses and draws it, cairo holds the
 * pixels, and one of two encoders writes them out. Failures of the C libraries come back as status
 * codes or a GError and leave here as a ContentError that carries the caller's origin.
 */
#include "packer/svg_renderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "packer/fonts.h"
#include "packer/palette_png.h"

namespace packer {
namespace {

/// The largest texture that the game counts on.
constexpr int longest_side = 4096;

[[noreturn]] void fail(const Origin& origin, GError* error) {
    // The message is copied before g_clear_error frees the error that owns it. A null error gets
    // the general text.
    const std::string message = error ? error->message : "the drawing cannot be rendered";
    g_clear_error(&error);
    throw ContentError(origin, message);
}

std::string to_png(cairo_surface_t* surface, const Origin& origin) {
    // Cairo delivers the file in pieces and passes the string back as an untyped pointer. The
    // lambda captures nothing, so it converts to the plain function pointer that cairo takes.
    const auto append = [](void* png, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) {
        fail(origin, nullptr);
    }
    return png;
}

std::string to_small_png(cairo_surface_t* surface, const Origin& origin) {
    // Cairo requires a flush before the pixels are read directly, or pending drawing could be
    // missing.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    // ARGB32 takes four bytes a pixel and its rows have no padding, so the whole image can be read
    // as one run of width times height values.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                           width * cairo_image_surface_get_height(surface));
    std::optional<std::string> png = to_palette_png(pixels, width);
    if (!png) {
        fail(origin, nullptr);
    }
    return std::move(*png);
}

} // namespace

std::string render_svg(const std::string& svg, const Origin& origin) {
    restrict_drawings_to_game_fonts();

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!drawing) {
        fail(origin, error);
    }

    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height) ||
        std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > longest_side) {
        throw ContentError(origin,
                           "<svg> needs a width and a height from 1 to " + std::to_string(longest_side));
    }

    // The size may be fractional and is rounded to whole pixels: 100.4 gives 100. The check above
    // keeps the result between 1 and 4096.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(area.width)),
                                   static_cast<int>(std::lround(area.height))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &area, &error)) {
        fail(origin, error);
    }
    // The mark is searched for as literal text, so only this exact spelling with double quotes
    // selects the palette.
    const bool flat = svg.find(R"(data-colours="flat")") != svg.npos;
    return flat ? to_small_png(surface.get(), origin) : to_png(surface.get(), origin);
}

} // namespace packer
