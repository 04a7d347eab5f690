/*
 * Compares each canvas with the one before and, where its lowest items have settled, draws them
 * into a texture that later frames copy instead. A frame passes through `lay`, `lay_within` or
 * `skip`, each of which stores the canvas for the next comparison. The last two comparisons decide
 * whether a picture is reused, mended, drawn anew or dropped. `copy_within` reads the ground that
 * `lay_within` leaves, so it has to come after it.
 */
#include "engine/draw/underlay.h"

#include <algorithm>

#include "engine/draw/frame_pacer.h"
#include "engine/draw/item_bounds.h"

namespace engine {

namespace {

/// A software renderer keeps a window's pixels as blue, green, red and a fourth byte, its top row first. A
/// picture kept in that order and upside down is copied to and from the window byte for byte; in any other
/// layout it is copied just as well, pixel by pixel.
constexpr GLenum bgra = 0x80E1;

/// Copies the whole picture of one framebuffer into the other, or turns it upside down on the way. Leaves
/// the target bound.
void copy(GLuint from, GLuint to, glm::ivec2 size, bool turned) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, turned ? size.y : 0, size.x, turned ? 0 : size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

/// Each pixel of the window takes the pixel of the picture kept of it, whose rows may be upside down.
constexpr char fragment_shader[] = R"(
uniform sampler2D picture;
uniform vec4 rows;
out vec4 pixel;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    if (rows.x > 0.5) {
        at.y = int(rows.y) - 1 - at.y;
    }
    pixel = texelFetch(picture, at, 0);
})";

std::vector<FlatItem> first_items(const Underlay::Canvas& canvas, size_t count) {
    std::vector<FlatItem> items;
    items.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        items.push_back(*canvas[index]);
    }
    return items;
}

} // namespace

Underlay::Underlay() : copy_(gl::whole_window_triangle, fragment_shader) {}

Underlay::Kept& Underlay::renew(std::optional<Kept>& kept, glm::ivec2 pixels, bool covered, Vec2 visible) {
    if (!kept || kept->pixels != pixels) {
        // A new picture has no items, so `shows` refuses it until they are filled in. A reused one
        // still has its old items and uploads, which the caller has to replace.
        kept.emplace(pixels);
    }
    kept->covered = covered;
    kept->visible = visible;
    return *kept;
}

std::optional<size_t> Underlay::first_change(const std::vector<FlatItem>& before, const Canvas& now) {
    const auto is_ambient = [](const FlatItem& item) { return item.placement.ambient; };
    auto old_item = before.begin();
    size_t index = 0;
    while (true) {
        // Ambient items are passed over on both sides, so neither their number nor their motion
        // matters: from A, a, B to A, a, a, C the answer is 3, the index of C.
        old_item = std::find_if_not(old_item, before.end(), is_ambient);
        while (index < now.size() && is_ambient(*now[index])) {
            ++index;
        }
        if (old_item == before.end() && index == now.size()) {
            return std::nullopt;
        }
        if (old_item == before.end() || index == now.size() || !(*old_item == *now[index])) {
            return index;
        }
        ++old_item;
        ++index;
    }
}

size_t Underlay::first_difference(const std::vector<FlatItem>& before, const Canvas& now) {
    size_t index = 0;
    while (index < before.size() && index < now.size() && before[index] == *now[index]) {
        ++index;
    }
    return index;
}

Underlay::Steady Underlay::take_in(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels,
                                   size_t textures) {
    // Needs `last_` as the frame before left it, so `remember` may only run after this. With
    // changes at 9 in the frame before and at 12 now, 9 items are still; if either frame has no
    // such change, none are.
    const std::optional<size_t> change = first_change(last_, canvas);
    // What changed in this frame and in the one before lies above this many items.
    const size_t still = change && last_change_ ? std::min(*change, *last_change_) : 0;
    last_change_ = change;
    // While only ambient motion changes, what lies below all of it in this frame and in the one before.
    const size_t moved = change ? 0 : first_difference(last_, canvas);
    const size_t unmoved = std::min(moved, last_moved_);
    last_moved_ = moved;
    covered_ = covered;
    visible_ = visible;
    pixels_ = pixels;
    uploads_ = textures;
    return {still, unmoved};
}

size_t Underlay::lay(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures,
                     const Draw& draw) {
    const auto [still, unmoved] = take_in(canvas, covered, visible, pixels, textures);
    // This too compares with `last_`, so it has to come before `remember`.
    const size_t ground = first_large_change(canvas, still);
    remember(canvas);

    // Making a picture binds its framebuffer, so the caller's is noted here and bound again at the
    // end.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const Kept* kept = upper();
    const bool current = kept && kept->shows(canvas, covered, visible, pixels, textures);
    // A picture that still fits is made again only to take in more items: one of 6 items gives way
    // when 9 are still, but stays when 4 are.
    if (still > 0 && (!current || still > kept->items.size())) {
        make(canvas, still, ground, draw);
    } else if (!current && unmoved > 0) {
        lay_ground(canvas, unmoved, draw);
        // `upper` prefers the top, so an outdated one would hide the new ground.
        top_.reset();
    } else if (!current) {
        ground_.reset();
        top_.reset();
    }
    kept = upper();
    if (kept) {
        copy(kept->framebuffer, GLuint(target), pixels, upside_down_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    kept_count_ = kept ? kept->items.size() : 0;
    return kept_count_;
}

size_t Underlay::lay_within(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures,
                            const Draw& draw) {
    const size_t unmoved = take_in(canvas, covered, visible, pixels, textures).unmoved;
    remember(canvas);

    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // The picture above the ground holds what a frame drawn in part draws anyway.
    top_.reset();
    if (!(ground_ && ground_->shows(canvas, covered, visible, pixels, textures))) {
        if (unmoved > 0) {
            lay_ground(canvas, unmoved, draw);
        } else {
            ground_.reset();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    kept_count_ = ground_ ? ground_->items.size() : 0;
    return kept_count_;
}

// Needs a ground, so call it only after `lay_within` returned more than 0. Unless the box is
// empty, it leaves the scissor test on and blending off.
void Underlay::copy_within(const glm::ivec4& box) const {
    if (box.z <= 0 || box.w <= 0) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    glDisable(GL_BLEND);
    copy_.use();
    copy_.set("rows", glm::vec4(upside_down_ ? 1 : 0, pixels_.y, 0, 0));
    glBindTexture(GL_TEXTURE_2D, ground_->color);
    glBindSampler(0, exact_);
    glBindVertexArray(no_vertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Underlay::make(const Canvas& canvas, size_t count, size_t ground, const Draw& draw) {
    if (ground > 0) {
        lay_ground(canvas, ground, draw);
    } else {
        ground_.reset();
    }
    // Without a large change below `count`, the ground alone is the picture. Otherwise, with a
    // ground of 3 and a count of 9, the top starts as a copy of items 0 to 2 and has items 3 to 8
    // drawn over it.
    if (ground == count) {
        top_.reset();
        return;
    }
    Kept& top = renew(top_, pixels_, covered_, visible_);
    top.uploads = uploads_;
    if (ground > 0) {
        copy(ground_->framebuffer, top.framebuffer, pixels_, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, top.framebuffer);
    draw(ground, count - ground, covered_ || ground > 0, Rect::around({0, 0}, visible_), upside_down_);
    top.items = first_items(canvas, count);
}

void Underlay::lay_ground(const Canvas& canvas, size_t count, const Draw& draw) {
    std::vector<FlatItem> items = first_items(canvas, count);
    std::optional<FramePacer::Areas> areas;
    // Mending works only where nothing but items changed: another size, covering or texture may
    // alter pixels outside the areas that the items account for.
    if (ground_ && ground_->pixels == pixels_ && ground_->covered == covered_ && ground_->visible == visible_ &&
        ground_->uploads == uploads_) {
        areas = FramePacer::changed_areas({.visible = visible_, .canvas = ground_->items},
                                          {.visible = visible_, .canvas = items}, pixels_);
    }
    Kept& kept = areas ? *ground_ : renew(ground_, pixels_, covered_, visible_);
    kept.uploads = uploads_;
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    for (const Rect& area : areas ? *areas : FramePacer::Areas{Rect::around({0, 0}, visible_)}) {
        draw(0, count, covered_, area, upside_down_);
    }
    // Replaced only now, since `changed_areas` compares with the items that the old picture shows.
    kept.items = std::move(items);
}

size_t Underlay::first_large_change(const Canvas& canvas, size_t still) const {
    // A quarter of the window: drawn again just where it changed, it would hardly cost less than whole.
    const Rect screen = Rect::around({0, 0}, visible_);
    const float large = screen.size().x * screen.size().y / 4;
    const size_t compared = std::min({still, last_.size(), canvas.size()});
    for (size_t index = 0; index < compared; ++index) {
        const FlatItem &before = last_[index], &now = *canvas[index];
        if (before == now) {
            continue;
        }
        const std::optional<Rect> from = bounds_of(before), to = bounds_of(now);
        // An item without bounds cannot be measured, so it counts as large.
        if (!from || !to) {
            return index;
        }
        // Spans the old place, the new one and the stretch between. On a screen of 800 by 600 the
        // limit is 120000: an item 100 wide and 200 tall that crosses from the left edge to the
        // right spans 160000 and is large; one 100 tall spans 80000 and is not.
        const Rect seen = Rect{glm::min(from->min, to->min), glm::max(from->max, to->max)}.intersection(screen);
        if (!seen.empty() && seen.size().x * seen.size().y > large) {
            return index;
        }
    }
    return still;
}

// The pictures stay, and a later `lay` may use them if they still match. With `last_moved_` at 0,
// a new ground below ambient motion has to wait for the second frame after this.
void Underlay::skip(const Canvas& canvas) {
    last_change_ = first_change(last_, canvas);
    last_moved_ = 0;
    remember(canvas);
    kept_count_ = 0;
}

Underlay::Kept::Kept(glm::ivec2 pixels) : pixels(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Gives the texture storage without contents and says whether it can be drawn into. A second
    // call replaces the storage of the first.
    const auto attach = [&](GLint layout, GLenum format) {
        glTexImage2D(GL_TEXTURE_2D, 0, layout, pixels.x, pixels.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // Not every renderer that reads such a texture also draws into one.
    if (!gl::has_extension("GL_EXT_texture_format_BGRA8888") || !attach(GLint(bgra), bgra)) {
        attach(GL_RGBA8, GL_RGBA);
    }
}

bool Underlay::Kept::shows(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels,
                           size_t textures) const {
    // The count is checked before the items are, since `std::equal` would read past the end of a
    // shorter canvas.
    if (items.empty() || this->pixels != pixels || this->visible != visible || this->covered != covered ||
        uploads != textures ||
        items.size() > canvas.size()) {
        return false;
    }
    return std::equal(items.begin(), items.end(), canvas.begin(),
                      [](const FlatItem& kept, const FlatItem* item) { return kept == *item; });
}

// Copies the items themselves, so the canvas and what it points to need not outlive the frame.
void Underlay::remember(const Canvas& canvas) {
    last_.clear();
    last_.reserve(canvas.size());
    for (const FlatItem* item : canvas) {
        last_.push_back(*item);
    }
}

} // namespace engine
