#include "journeys/harness/overflow.h"

#include "client/core/screen.h"
#include "engine/core/node.h"
#include "engine/draw/letters.h"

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

} // namespace

std::vector<std::string> overflowing_texts() {
    const Translations known = known_texts();
    std::vector<std::string> complaints;
    world().root().search([&](Node& node) {
        const Ref<Text> label = node.shown ? Object(&node).find_component<Text>() : Ref<Text>();
        if (label && !label->text.empty()) {
            if (const auto wording = too_long_wording(*label, known)) {
                complaints.push_back(fmt::format("\"{}\" overflows {} or is smaller than {} units there",
                                                 *wording, label->object().path(), smallest_letters));
            }
        }
        return false;
    });
    return complaints;
}

} // namespace journey
