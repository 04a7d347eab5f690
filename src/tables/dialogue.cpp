/*
 * Reads a scene in two ways. `read_dialogue` is lenient: it collects the views that can be played,
 * by id from 1 up to the first gap, and separately logs every view as it stands in the document.
 * `require_playable` is strict: it checks headers, ids and kinds first, then runs `read_dialogue`
 * and compares what was collected with what the table holds. Lines and showcases inherit some
 * fields from the one before, so views must be read in playing order.
 */
#include "tables/dialogue.h"

#include <algorithm>
#include <map>

#include "support/text.h"

namespace tables {
namespace {

/// Views and lines may stand in any order; their ids count from 1 without gaps.
std::vector<Element> in_playing_order(const Element& parent, const std::string& name) {
    std::vector<Element> elements = parent.children(name);
    if (elements.empty()) {
        parent.fail("no <" + name + "> to play");
    }
    // The sort is stable, so of two elements with one id the later in the document is the one
    // reported below.
    std::ranges::stable_sort(elements, {}, [](const Element& element) { return element.number("id"); });
    int expected = 0;
    for (const Element& element : elements) {
        // Ids 1, 1, 2 fail at the second element, where 2 is expected; ids 1, 3 fail at the 3 for
        // the same reason.
        if (element.number("id") != ++expected) {
            element.fail("this <" + name + "> should have the id " + std::to_string(expected));
        }
    }
    return elements;
}

std::optional<ViewKind> find_kind(const Element& view) {
    static const std::map<std::string, ViewKind> kinds{{"intro", ViewKind::Intro},
                                                       {"text", ViewKind::Text},
                                                       {"animation", ViewKind::Animation},
                                                       {"showcase_left", ViewKind::ShowcaseLeft},
                                                       {"showcase_right", ViewKind::ShowcaseRight}};
    const auto found = kinds.find(view.text_or("typ"));
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

/// For each number from 1 on, the first element whose id reads so, as written, and that `playable` accepts;
/// up to the first number that none has.
template <typename Playable>
std::vector<Element> numbered(const std::vector<Element>& elements, Playable playable) {
    std::vector<Element> found;
    for (bool more = true; more;) {
        // Ids are compared as text, so "01" does not match "1". Ids "2", "1", "4" give the
        // elements 1 and 2 and stop, as none has "3".
        const std::string wanted = std::to_string(found.size() + 1);
        const auto next = std::ranges::find_if(elements, [&](const Element& element) {
            return element.text_or("id") == wanted && playable(element);
        });
        more = next != elements.end();
        if (more) {
            found.push_back(*next);
        }
    }
    return found;
}

// Walks the child elements in document order: each `id` that parses is kept, while a later `unit`
// or text of the same language replaces the earlier one.
LoggedLine log_line(const Element& line) {
    LoggedLine logged{.empty = line.children().empty()};
    for (const Element& child : line.children()) {
        const std::string_view name = child.name();
        if (name == "id") {
            // " 3 " counts as 3, while "3a" is dropped without an error.
            if (const std::optional<int> id = support::parse_int(support::trim(child.text()))) {
                logged.ids.push_back(*id);
            }
        } else if (name == "unit") {
            logged.unit = child.text();
        }
        for (std::size_t language = 0; language < languages.size(); ++language) {
            if (name == std::string(languages[language]) + "_text") {
                logged.text[language] = child.text();
            }
        }
    }
    return logged;
}

LoggedView log_view(const Element& view) {
    // An id that is no number is logged as 0.
    LoggedView logged{.number = support::parse_int(support::trim(view.text_or("id"))).value_or(0)};
    // Takes the lines of every message in the view, in document order and whatever their ids.
    for (const Element& message : view.children("message")) {
        for (const Element& line : message.children("text")) {
            logged.lines.push_back(log_line(line));
        }
    }
    return logged;
}

/// A `unit` names the speaker by its card and a `pname` by that name: of the two, the later one in the line counts.
/// A line with neither keeps the name of the line before.
std::string speaker_name(const Element& line, const DialogueLine& before) {
    // A line with a `unit` must not inherit the earlier name, which belonged to another speaker.
    std::string name = line.text_or("pname", line.has("unit") ? "" : before.pname);
    for (const Element& child : line.children()) {
        if (child.name() == "pname") {
            name = child.text();
        } else if (child.name() == "unit") {
            // An empty name leaves the speaker to the card: a `pname` followed by a `unit` ends up
            // empty, the reverse order keeps the `pname`.
            name.clear();
        }
    }
    return name;
}

// Speaker and sound carry over from the line before; side, view and text do not and are read from
// this line alone.
DialogueLine read_line(const Element& line, const DialogueLine& before) {
    return {.unit = line.number_or("unit", before.unit),
            .pname = speaker_name(line, before),
            .sound = line.text_or("sound", before.sound),
            .pside = line.text_or("pside"),
            .pview = line.text_or("pview"),
            .text = line.localized("*_text")};
}

// Only `unit` carries over; the animation, colours and other fields start afresh in each showcase.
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
    // The node count is made signed before the subtraction, so a root with 2 nodes gives -1 and
    // does not wrap to a huge number.
    Dialogue dialogue{.backroundMusik = root.text_or("backroundMusik"),
                      .chapter = root.text_or("chapter"),
                      .title = root.has("title") ? root.child("title").localized("*_title") : LocalizedText{},
                      .views = {},
                      .end_after = static_cast<std::ptrdiff_t>(root.node_count()) - 3,
                      .log = {}};
    // Lives outside the loop over the views, so the first line of a view inherits from the last
    // line of an earlier one. The scene's very first line has the sound "none" unless it names
    // another.
    DialogueLine last_line;
    last_line.sound = "none";
    Showcase last_showcase;
    const auto known_kind = [](const Element& view) { return find_kind(view).has_value(); };
    for (const Element& element : numbered(root.children("view"), known_kind)) {
        DialogueView& view = dialogue.views.emplace_back();
        // Cannot be empty here, because `numbered` passes on only views of a known kind.
        view.typ = *find_kind(element);
        view.background = element.text_or("background");
        if (view.typ == ViewKind::Intro) {
            view.musik = element.text_or("musik");
            view.text = element.localized("*_text");
        } else if (view.typ == ViewKind::Text && element.has("message")) {
            const Element message = element.child("message");
            // Counts all nodes of the message, while `lines` gets only those that `numbered`
            // reaches; `require_playable` compares the two.
            view.line_count = message.node_count();
            for (const Element& line : numbered(message.children("text"), [](const Element&) { return true; })) {
                last_line = view.lines.emplace_back(read_line(line, last_line));
            }
        } else if (view.typ != ViewKind::Animation) {
            // Besides the two showcase kinds, a text view without a message also lands here. An
            // animation keeps just its kind and background.
            last_showcase = view.showcase = read_showcase(element, last_showcase);
        }
    }
    // The log includes views that playback leaves out, such as those of an unknown kind or after a
    // gap in the ids.
    for (const Element& view : root.children("view")) {
        dialogue.log.push_back(log_view(view));
    }
    return dialogue;
}

void require_playable(const Element& root) {
    for (const char* header : {"backroundMusik", "chapter", "title"}) {
        // The value is dropped; the call is made for its failure when the header is absent, which
        // `read_dialogue` would let pass.
        root.text(header);
    }
    for (const Element& view : in_playing_order(root, "view")) {
        if (!find_kind(view)) {
            view.fail("unknown kind of view \"" + view.text("typ") + "\"");
        }
        if (view.text("typ") == "text") {
            // Called for its checks alone: the message needs at least one line, and the ids must
            // run from 1 without gaps.
            in_playing_order(view.child("message"), "text");
        }
    }
    const Dialogue dialogue = read_dialogue(root);
    // Catches what the checks by number let through: a line with the id "02" counts as 2 there,
    // but `numbered` looks for the text "2" and stops, leaving fewer lines than nodes.
    const bool lines_complete = std::ranges::all_of(
        dialogue.views, [](const DialogueView& view) { return view.lines.size() == view.line_count; });
    if (!lines_complete || !dialogue.ends_after(dialogue.views.size())) {
        root.fail("the scene would not end after its last view");
    }
}

} // namespace tables
