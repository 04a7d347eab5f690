#include "journeys/harness/covers.h"

#include "client/core/screen.h"
#include "engine/core/node.h"

namespace journey {

using namespace client;

namespace {

/// How much of the object is drawn, with what its ancestors and animations do to it; 0 in 3D space.
float seen_alpha(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->parent) {
        if (at->in_3d || !at->active) {
            return 0;
        }
        alpha *= at->alpha * at->pose.tint.a * at->look.tint.a;
    }
    return alpha;
}

bool lies_within(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

/// The middle of the object, unless a mask above cuts it off or it lies outside the window.
std::optional<Vec2> seen_middle(const Object& object) {
    const Vec2 middle = object.bounds().centre();
    if (!Rect::around({0, 0}, world().visible_size()).contains(middle)) {
        return std::nullopt;
    }
    for (const Node* node = object.node().parent; node; node = node->parent) {
        if (node->mask && !Object(const_cast<Node*>(node)).bounds().contains(middle)) {
            return std::nullopt;
        }
    }
    return middle;
}

} // namespace

std::vector<std::string> hidden_covers() {
    std::vector<std::string> complaints;
    world().root().search([&](Node& node) {
        const Object object(&node);
        const Ref<Control> control = node.shown ? object.find_component<Control>() : Ref<Control>();
        if (!control || !control->enabled || seen_alpha(node) < 0.05f) {
            return false;
        }
        const std::optional<Vec2> middle = seen_middle(object);
        if (!middle) {
            return false;
        }
        const std::vector<Object> targets = world().hit_test(*middle);
        if (targets.empty()) {
            return false;
        }
        const Node& top = targets.front().node();
        if (!lies_within(&top, &node) && !lies_within(&node, &top) && seen_alpha(top) < 0.05f) {
            complaints.push_back(fmt::format("{}, which cannot be seen, takes the taps meant for {}",
                                             targets.front().path(), object.path()));
        }
        return false;
    });
    return complaints;
}

std::vector<std::string> badges_across_edges() {
    std::vector<std::string> complaints;
    world().root().search([&](Node& node) {
        const Object button(&node);
        const Ref<Image> frame = node.shown ? button.find_component<Image>() : Ref<Image>();
        if (!frame || frame->slice == Vec2(0) || !button.find_component<Control>() ||
            seen_alpha(node) < 0.05f) {
            return false;
        }
        const Rect edge = button.bounds();
        node.search([&](Node& inner) {
            const Object badge(&inner);
            if (&inner == &node || !inner.shown || seen_alpha(inner) < 0.05f) {
                return false;
            }
            // A control of its own inside the button is judged by itself.
            if (badge.find_component<Control>()) {
                return false;
            }
            // A badge is a framed picture with words or a number on it; round marks may sit on a corner.
            const Ref<Image> picture = badge.find_component<Image>();
            const bool is_badge = picture && picture->slice != Vec2(0) && inner.search([](Node& below) {
                return bool(Object(&below).find_component<Text>());
            });
            const Rect area = is_badge ? badge.bounds() : Rect();
            const Rect inside = edge.intersection(area);
            const Vec2 out = area.size() - inside.size();
            if (is_badge && !inside.empty() && std::max(out.x, out.y) > 4) {
                complaints.push_back(
                    fmt::format("{} lies across the edge of {}", badge.path(), button.path()));
            }
            return false;
        });
        return false;
    });
    return complaints;
}

std::vector<std::string> idle_buttons_over_pressable() {
    std::vector<std::string> complaints;
    world().root().search([&](Node& node) {
        const Object object(&node);
        const Ref<Button> button = node.shown ? object.find_component<Button>() : Ref<Button>();
        // A blocker that only keeps taps off, with no face that goes down, is meant to do nothing.
        if (!button || !button->enabled || !button->pressed_picture || button->press || button->on_click ||
            seen_alpha(node) < 0.05f) {
            return false;
        }
        for (Object above = object.parent(); above; above = above.parent()) {
            if (const Ref<Button> outer = above.find_component<Button>(); outer && outer->press) {
                complaints.push_back(fmt::format("{} does nothing and takes the taps meant for {}",
                                                 object.path(), above.path()));
                break;
            }
        }
        return false;
    });
    return complaints;
}

} // namespace journey
