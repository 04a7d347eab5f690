#include "journeys/harness/overflow.h"

#include "client/core/screen.h"
#include "engine/core/node.h"
#include "engine/draw/letters.h"
#include "engine/ui/scroll_view.h"

namespace journey {

using namespace client;

namespace {

using Translations = std::multimap<std::string, tables::LocalizedText>;

/// The texts of the tables, by their wording in the player's language.
Translations known_texts() {
    Translations known;
    const auto add = [&](const tables::LocalizedText& text) { known.emplace(tr(text), text); };
    const auto built_in = [](const std::string& name) { return world().assets.builtin().text(name).value(); };
    static const tables::InterfaceTexts interface =
        tables::load_table(built_in, "language", tables::read_interface_texts);
    for (const auto& [id, text] : interface.entries) {
        add(text);
    }
    for (const auto& [name, pages] : content().tutorial.views) {
        for (const tables::TutorialPage& page : pages) {
            add(page.text);
        }
    }
    for (const tables::SkillText& skill : content().skills_language.pages) {
        add(skill.title);
    }
    for (const auto& card : content().cards) {
        add(card.desc);
    }
    for (const tables::Story* story : {&content().story, &content().story_player}) {
        for (const tables::StoryChapter& chapter : story->chapters) {
            add(chapter.desc);
        }
        for (const tables::StoryMission& mission : story->missions) {
            add(mission.is_battle() ? mission.desc : mission.titel);
        }
    }
    return known;
}

/// Nothing on the canvas is set smaller than this, once shrunk to fit.
constexpr float smallest_letters = 26;

/// Whether the text runs out of its box, or fits it only in letters below the smallest size.
bool does_not_fit(Text& label) {
    const TextLayout& layout = label.layout();
    if (layout.overflows()) {
        return true;
    }
    bool on_canvas = true;
    for (const Node* node = &label.object().node(); node; node = node->parent) {
        on_canvas &= !node->in_3d;
    }
    const float scale = std::abs(label.object().world_scale().y);
    return on_canvas && layout.lines().font_size * scale < smallest_letters - 0.5f;
}

/// Where several entries share a wording, it is enough that one of them fits.
std::optional<std::string> too_long_wording(Text& label, const Translations& known) {
    const std::string shown = label.text;
    if (does_not_fit(label)) {
        return shown;
    }
    std::optional<std::string> too_long;
    for (auto [entry, end] = known.equal_range(shown); entry != end; ++entry) {
        too_long.reset();
        for (const std::string& translation : entry->second.translations) {
            label.text = translation;
            too_long = does_not_fit(label) ? translation : too_long;
        }
        if (!too_long) {
            break;
        }
    }
    label.text = shown;
    return too_long;
}

/// A text as it lands on the canvas.
struct Placed {
    Object object;
    /// Round its letters, and the part of that which the window and the masks above let through.
    Rect letters, visible;
    int layer = 0;
    /// A list may cut its cells at its edges.
    bool in_list = false;
};

/// Empty for a text in 3D space or one that is faded out.
std::optional<Placed> place(Text& label) {
    const Object object = label.object();
    const TextLayout& layout = label.layout();
    // The lines are an em high; the letters mostly keep inside the middle of that.
    const Rect box = layout.lines().bounds;
    const Vec2 trim(0, std::min(layout.lines().font_size * 0.15f, box.size().y / 4));
    Placed placed{object,
                  {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())}};
    for (const Vec2 corner : {box.min + trim, box.max - trim}) {
        const Vec2 at(object.to_world(Vec3(corner, 0)));
        placed.letters = {glm::min(placed.letters.min, at), glm::max(placed.letters.max, at)};
    }
    placed.visible = Rect::around({0, 0}, world().visible_size()).intersection(placed.letters);
    float alpha = 1;
    bool layered = false;
    for (Node* node = &object.node(); node; node = node->parent) {
        if (node->in_3d) {
            return std::nullopt;
        }
        alpha *= node->alpha * node->pose.tint.a;
        if (node->layer && !std::exchange(layered, true)) {
            placed.layer = *node->layer;
        }
        if (node->mask && node != &object.node()) {
            placed.visible = placed.visible.intersection(Object(node).bounds());
            placed.in_list |= bool(Object(node).find_component<Scroller>());
        }
    }
    if (alpha < 0.05f) {
        return std::nullopt;
    }
    return placed;
}

/// Whether two texts of one small group, such as a button or the cell of a list, lie over each other. Texts
/// further apart may be covered by a panel between them; copies of one template under one parent, such as
/// popups, may cross in flight; and a cover may repeat the label that it hides.
bool overlap(const Placed& one, const Placed& other) {
    const Node *a = &one.object.node(), *b = &other.object.node();
    if (one.layer != other.layer ||
        (one.object.text() == other.object.text() && one.letters == other.letters)) {
        return false;
    }
    for (const Node *x = a, *y = b; x && y && x != y; x = x->parent, y = y->parent) {
        if (x->parent == y->parent && x->name == y->name) {
            return false;
        }
    }
    const auto ancestors = [](const Node* node) {
        return std::array{node->parent, node->parent ? node->parent->parent : nullptr};
    };
    const auto near = ancestors(a), others = ancestors(b);
    const bool related = std::ranges::any_of(
        near, [&](const Node* node) { return node && std::ranges::find(others, node) != others.end(); });
    const Rect common = one.visible.intersection(other.visible);
    return related && !common.empty() && std::min(common.size().x, common.size().y) > 3;
}

} // namespace

std::vector<std::string> overflowing_texts() {
    const Translations known = known_texts();
    std::vector<std::string> complaints;
    std::vector<Placed> on_screen;
    world().root().search([&](Node& node) {
        const Ref<Text> label = node.shown ? Object(&node).find_component<Text>() : Ref<Text>();
        if (label && !label->text.empty()) {
            if (const auto wording = too_long_wording(*label, known)) {
                complaints.push_back(fmt::format("\"{}\" overflows {} or is smaller than {} units there",
                                                 *wording, label->object().path(), smallest_letters));
            }
            if (const auto placed = place(*label)) {
                on_screen.push_back(*placed);
            }
        }
        return false;
    });
    for (auto text = on_screen.begin(); text != on_screen.end(); ++text) {
        const Vec2 hidden = text->letters.size() - text->visible.size();
        if (!text->in_list && !text->visible.empty() && std::max(hidden.x, hidden.y) > 3) {
            complaints.push_back(
                fmt::format("\"{}\" is cut off at {}", text->object.text(), text->object.path()));
        }
        for (auto other = on_screen.begin(); other != text; ++other) {
            if (overlap(*text, *other)) {
                complaints.push_back(fmt::format("\"{}\" at {} overlaps \"{}\" at {}", text->object.text(),
                                                 text->object.path(), other->object.text(),
                                                 other->object.path()));
            }
        }
    }
    return complaints;
}

} // namespace journey
