#include "engine/draw/underlay.h"

#include <algorithm>

namespace engine {

Underlay::Buffers::Buffers(glm::ivec2 pixels) : pixels(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

std::optional<size_t> Underlay::first_change(const std::vector<FlatItem>& before, const Canvas& now) {
    const auto is_ambient = [](const FlatItem& item) { return item.placement.ambient; };
    auto old_item = before.begin();
    size_t index = 0;
    while (true) {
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

size_t Underlay::lay(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels,
                     const std::function<void(size_t, size_t, bool)>& draw) {
    const std::optional<size_t> change = first_change(last_, canvas);
    // What changed in this frame and in the one before lies above this many items.
    const size_t still = change && last_change_ ? std::min(*change, *last_change_) : 0;
    last_change_ = change;
    remember(canvas);

    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const bool current = shows(canvas, covered, visible, pixels);
    if (still > 0 && (!current || still > shown_.size())) {
        if (!buffers_ || buffers_->pixels != pixels) {
            buffers_.emplace(pixels);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, buffers_->framebuffer);
        draw(0, still, covered);
        shown_.clear();
        for (size_t index = 0; index < still; ++index) {
            shown_.push_back(*canvas[index]);
        }
        covered_ = covered;
        visible_ = visible;
    } else if (!current) {
        buffers_.reset();
        shown_.clear();
        kept_count_ = 0;
        return 0;
    }
    copy_into(GLuint(bound));
    kept_count_ = shown_.size();
    return kept_count_;
}

void Underlay::skip(const Canvas& canvas) {
    last_change_ = first_change(last_, canvas);
    remember(canvas);
    kept_count_ = 0;
}

bool Underlay::shows(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels) const {
    if (!buffers_ || shown_.empty() || buffers_->pixels != pixels || visible_ != visible ||
        covered_ != covered || shown_.size() > canvas.size()) {
        return false;
    }
    return std::equal(shown_.begin(), shown_.end(), canvas.begin(),
                      [](const FlatItem& kept, const FlatItem* item) { return kept == *item; });
}

void Underlay::remember(const Canvas& canvas) {
    last_.clear();
    last_.reserve(canvas.size());
    for (const FlatItem* item : canvas) {
        last_.push_back(*item);
    }
}

void Underlay::copy_into(GLuint target) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const glm::ivec2 size = buffers_->pixels;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace engine
