#include "tables/dialogue.h"

#include <algorithm>
#include <map>

namespace tables {
namespace {

/// Views and lines may stand in any order; their ids count from 1 without gaps.
std::vector<Element> in_playing_order(const Element& parent, const std::string& name) {
    std::vector<Element> elements = parent.children(name);
    if (elements.empty()) {
        parent.fail("no <" + name + "> to play");
    }
    std::ranges::stable_sort(elements, {}, [](const Element& element) { return element.number("id"); });
    int expected = 0;
    for (const Element& element : elements) {
        if (element.number("id") != ++expected) {
            element.fail("this <" + name + "> should have the id " + std::to_string(expected));
        }
    }
    return elements;
}

ViewKind read_kind(const Element& view) {
    static const std::map<std::string, ViewKind> kinds{{"intro", ViewKind::Intro},
                                                       {"text", ViewKind::Text},
                                                       {"animation", ViewKind::Animation},
                                                       {"showcase_left", ViewKind::ShowcaseLeft},
                                                       {"showcase_right", ViewKind::ShowcaseRight}};
    const auto found = kinds.find(view.text("typ"));
    if (found == kinds.end()) {
        view.fail("unknown kind of view \"" + view.text("typ") + "\"");
    }
    return found->second;
}

/// A `unit` names the speaker by its card and a `pname` by that name: of the two, the later one in the line counts.
/// A line with neither keeps the name of the line before.
std::string speaker_name(const Element& line, const DialogueLine& before) {
    std::string name = line.text_or("pname", line.has("unit") ? "" : before.pname);
    for (const Element& child : line.children()) {
        if (child.name() == "pname") {
            name = child.text();
        } else if (child.name() == "unit") {
            name.clear();
        }
    }
    return name;
}

DialogueLine read_line(const Element& line, const DialogueLine& before) {
    return {.unit = line.number_or("unit", before.unit),
            .pname = speaker_name(line, before),
            .sound = line.text_or("sound", before.sound),
            .pside = line.text_or("pside"),
            .pview = line.text_or("pview"),
            .text = line.localized("*_text")};
}

Showcase read_showcase(const Element& view, const Showcase& before) {
    return {.unit = view.number_or("unit", before.unit),
            .sound = view.text_or("sound"),
            .animation = view.text_or("animation"),
            .b_color = view.text_or("b_color"),
            .gradiand_color = view.text_or("gradiand_color"),
            .text_color = view.text_or("text_color"),
            .text_glow = view.text_or("text_glow"),
            .text_type = view.text_or("text_type")};
}

} // namespace

Dialogue read_dialogue(const Element& root) {
    Dialogue dialogue{.backroundMusik = root.text("backroundMusik"),
                      .chapter = root.text("chapter"),
                      .title = root.child("title").localized("*_title"),
                      .views = {}};
    DialogueLine last_line;
    last_line.sound = "none";
    Showcase last_showcase;
    for (const Element& element : in_playing_order(root, "view")) {
        DialogueView& view = dialogue.views.emplace_back();
        view.typ = read_kind(element);
        view.background = element.text_or("background");
        if (view.typ == ViewKind::Intro) {
            view.musik = element.text_or("musik");
            view.text = element.localized("*_text");
        } else if (view.typ == ViewKind::Text) {
            for (const Element& line : in_playing_order(element.child("message"), "text")) {
                last_line = view.lines.emplace_back(read_line(line, last_line));
            }
        } else if (view.typ != ViewKind::Animation) {
            last_showcase = view.showcase = read_showcase(element, last_showcase);
        }
    }
    return dialogue;
}

} // namespace tables
