#include "engine/draw/overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/added_light.h"
#include "engine/draw/item_bounds.h"
#include "engine/draw/underlay.h"

namespace engine {
namespace {

/// Each pixel of the picture lies over the pixel of the window where its items would have been drawn.
constexpr char fragment_shader[] = R"(
uniform sampler2D picture;
out vec4 pixel;
void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

/// Laying the picture costs about as much as one item over all that its items may colour, and the items of a
/// run cost as much as what they cover together. Where they cover less than that, drawing them is cheaper.
constexpr float least_gain = 1.0f;

Rect around_both(const Rect& one, const Rect& other) {
    return one.empty()     ? other
           : other.empty() ? one
                           : Rect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

float area_of(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

/// The most holes that a picture has; a run with more light that might saturate stops below the next.
constexpr size_t most_holes = 8;

/// The pixels of the window that an area of the canvas touches, and a pixel or two more on each side: left,
/// bottom, width and height.
glm::ivec4 pixel_box(const Rect& area, const Rect& screen, glm::ivec2 pixels) {
    if (area.empty()) {
        return glm::ivec4(0);
    }
    const Vec2 per_unit = Vec2(pixels) / screen.size();
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((area.min - screen.min) * per_unit)) - 2, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil((area.max - screen.min) * per_unit)) + 2, pixels);
    return {low, glm::max(high - low, 0)};
}

bool overlap(const glm::ivec4& one, const glm::ivec4& other) {
    return one.x < other.x + other.z && other.x < one.x + one.z && one.y < other.y + other.w &&
           other.y < one.y + one.w;
}

/// Boxes round the areas, those that overlap merged, so that no pixel lies in two.
std::vector<glm::ivec4> apart(const std::vector<Rect>& areas, const Rect& screen, glm::ivec2 pixels) {
    std::vector<glm::ivec4> boxes;
    for (const Rect& area : areas) {
        glm::ivec4 box = pixel_box(area, screen, pixels);
        for (auto other = boxes.begin(); other != boxes.end();) {
            if (!overlap(box, *other)) {
                ++other;
                continue;
            }
            const glm::ivec2 low = glm::min(glm::ivec2(box), glm::ivec2(*other));
            const glm::ivec2 high = glm::max(glm::ivec2(box) + glm::ivec2(box.z, box.w),
                                             glm::ivec2(*other) + glm::ivec2(other->z, other->w));
            box = {low, high - low};
            boxes.erase(other);
            other = boxes.begin();
        }
        if (box.z > 0 && box.w > 0) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

} // namespace

Overlay::Overlay() : lay_over_(gl::whole_window_triangle, fragment_shader) {}

Overlay::Run Overlay::lay(const Canvas& canvas, size_t below, Vec2 visible, glm::ivec2 pixels,
                          size_t textures, const Draw& draw) {
    // The lowest item is never in the picture: the window's ground is laid under it.
    const size_t floor = std::max<size_t>(below, 1);
    const bool calm = !Underlay::first_change(last_, canvas);
    const bool steady = calm && calm_;
    calm_ = calm;
    const Choice choice = still_run(canvas, floor, Rect::around({0, 0}, visible));
    const Run& still = choice.run;
    std::optional<Run> current = shown(canvas, floor, visible, pixels, textures);
    // A picture that still shows what it did is kept, unless more of what lies around it stands still now.
    const bool grown = current && still.first <= current->first &&
                       still.first + still.count >= current->first + current->count &&
                       still.count > current->count;
    if (steady && still.count > 0 && (!current || grown)) {
        if (const std::optional<glm::ivec4> box = worth_keeping(canvas, choice, visible, pixels)) {
            make(canvas, choice, *box, visible, pixels, textures, draw);
            current = still;
        }
    }
    if (!current) {
        kept_.reset();
    }
    run_ = current.value_or(Run{});
    return run_;
}

Overlay::Choice Overlay::still_run(const Canvas& canvas, size_t floor, const Rect& screen) {
    const size_t size = canvas.size(), before = last_.size();
    std::vector<bool> still(size, false);
    Choice best, run;
    // The run being measured, from the top down: it lies below `top`.
    size_t top = size;
    // Whether its lowest item is light that needs the item below it in the run too, and what that costs.
    bool leaning = false;
    float leaning_drawn = 0;
    // Light that is added saturates where the window is bright. In the picture it is added over less, so an
    // item that adds is only in it where no item above it in the run blends normally over it, or where what
    // it is added to leaves room for it (see `adds_within`); elsewhere the picture has a hole round it.
    Rect blended_above;
    const auto end_run = [&](size_t bottom) {
        run.run = {bottom + (leaning ? 1 : 0), top - bottom - (leaning ? 1 : 0)};
        run.drawn -= leaning ? leaning_drawn : 0;
        if (run.run.count > 0 && run.drawn > best.drawn) {
            best = std::move(run);
        }
        run = {};
        leaning = false;
        blended_above = {};
    };
    for (size_t index = size; index-- > 0;) {
        const FlatItem& item = *canvas[index];
        // Items are matched from the top, where the number of stars and sparks below does not shift them.
        const size_t offset = size - index;
        const bool same = !item.placement.ambient && offset <= before && last_[before - offset] == item;
        still[index] = same;
        const Rect bounds = bounds_of(item).value_or(Rect::everything());
        const bool covered = adds_light(item) && !bounds.intersection(blended_above).empty();
        const bool room = covered && index > floor && adds_within(item, *canvas[index - 1]);
        const bool hole = covered && !room;
        if (index < floor || !same || !last_still_[before - offset] ||
            (hole && (run.holes.size() == most_holes || bounds_of(item) == std::nullopt))) {
            end_run(index + 1);
            top = index;
            continue;
        }
        leaning = room;
        leaning_drawn = area_of(bounds.intersection(screen));
        if (hole) {
            run.holes.push_back(bounds.intersection(screen));
        }
        if (!adds_light(item)) {
            blended_above = around_both(blended_above, bounds);
        }
        run.drawn += leaning_drawn;
    }
    end_run(0);
    last_.clear();
    last_.reserve(size);
    for (const FlatItem* item : canvas) {
        last_.push_back(*item);
    }
    last_still_ = std::move(still);
    return best;
}

std::optional<Overlay::Run> Overlay::shown(const Canvas& canvas, size_t floor, Vec2 visible,
                                           glm::ivec2 pixels, size_t textures) const {
    if (!kept_ || kept_->pixels != pixels || kept_->visible != visible || kept_->textures != textures ||
        kept_->items.size() + kept_->above + floor > canvas.size()) {
        return std::nullopt;
    }
    const Run run{canvas.size() - kept_->above - kept_->items.size(), kept_->items.size()};
    const auto first = canvas.begin() + std::ptrdiff_t(run.first);
    if (!std::equal(kept_->items.begin(), kept_->items.end(), first,
                    [](const FlatItem& kept, const FlatItem* item) { return kept == *item; })) {
        return std::nullopt;
    }
    return run;
}

std::optional<glm::ivec4> Overlay::worth_keeping(const Canvas& canvas, const Choice& choice, Vec2 visible,
                                                 glm::ivec2 pixels) const {
    const Rect screen = Rect::around({0, 0}, visible);
    Rect around;
    for (size_t index = choice.run.first; index < choice.run.first + choice.run.count; ++index) {
        around = around_both(around, bounds_of(*canvas[index]).value_or(screen).intersection(screen));
    }
    // What lies in the holes is drawn each frame, about as much as all the run's layers there.
    float drawn = choice.drawn;
    for (const Rect& hole : choice.holes) {
        drawn -= area_of(hole) * choice.drawn / std::max(area_of(around), 1e-6f);
    }
    if (drawn < least_gain * area_of(around)) {
        return std::nullopt;
    }
    return pixel_box(around, screen, pixels);
}

void Overlay::make(const Canvas& canvas, const Choice& choice, const glm::ivec4& box, Vec2 visible,
                   glm::ivec2 pixels, size_t textures, const Draw& draw) {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (!kept_ || kept_->pixels != pixels) {
        kept_.emplace(pixels);
    }
    const Run& run = choice.run;
    const Rect screen = Rect::around({0, 0}, visible);
    glBindFramebuffer(GL_FRAMEBUFFER, kept_->framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(run.first, run.count, screen);
    kept_->holes = apart(choice.holes, screen, pixels);
    kept_->hole_areas.clear();
    const Vec2 per_pixel = visible / Vec2(pixels);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& hole : kept_->holes) {
        glScissor(hole.x, hole.y, hole.z, hole.w);
        glClear(GL_COLOR_BUFFER_BIT);
        const Vec2 low = screen.min + Vec2(hole.x, hole.y) * per_pixel;
        kept_->hole_areas.push_back({low, low + Vec2(hole.z, hole.w) * per_pixel});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    kept_->visible = visible;
    kept_->textures = textures;
    kept_->box = box;
    kept_->above = canvas.size() - run.first - run.count;
    kept_->items.clear();
    for (size_t index = run.first; index < run.first + run.count; ++index) {
        kept_->items.push_back(*canvas[index]);
    }
}

void Overlay::compose(const Draw& draw) const {
    if (run_.count == 0) {
        return;
    }
    const glm::ivec4& box = kept_->box;
    if (box.z > 0 && box.w > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z, box.w);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        lay_over_.use();
        glBindTexture(GL_TEXTURE_2D, kept_->color);
        glBindSampler(0, exact_);
        glBindVertexArray(no_vertices_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    for (const Rect& area : kept_->hole_areas) {
        draw(run_.first, run_.count, area);
    }
}

bool Overlay::skip(const Canvas& canvas) {
    const bool shown = run_.count > 0;
    let_go();
    // What this frame shows counts as shown, but the frames in a row that changed only ambient motion start
    // anew.
    last_.reserve(canvas.size());
    for (const FlatItem* item : canvas) {
        last_.push_back(*item);
    }
    last_still_.assign(canvas.size(), false);
    return shown;
}

void Overlay::let_go() {
    kept_.reset();
    last_.clear();
    last_still_.clear();
    calm_ = false;
    run_ = {};
}

Overlay::Kept::Kept(glm::ivec2 pixels) : pixels(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

} // namespace engine
