/*
 * Finds texts in the player's language and writes them into labels. The `tr` functions for ids
 * read the interface texts held by the singleton, while skills and figures come from the content
 * tables; all of them take the code from `language()`. `Common_LanguageSetter` fills the labels of
 * a scene when it is created and then hooks into the world to fill those of objects made later.
 */
#include "client/core/state/texts.h"

#include <algorithm>

#include "client/core/state/user_state.h"
#include "support/log.h"
#include "support/text.h"

namespace client {

namespace {

/// What a label shows when the player's language has no text for it.
enum class Missing { empty, template_words };

void fill_labels_below(const Object& root, Missing missing) {
    for (const Object& label : root.find_tagged("TEXT")) {
        // "1008_start" gives "1008" and so the id 1008. Without an underscore `find` returns npos
        // and the whole name is read as the number.
        const std::optional<int> id = support::parse_int(label.name().substr(0, label.name().find('_')));
        if (!id) {
            support::log::error("Text Element  [{}] has no text id before its first \"_\"", label.name());
        } else if (!label.find_component<Text>()) {
            support::log::error("Text Element  [{}] has no text to fill", label.name());
        } else if (std::string text = tr(*id); !text.empty() || missing == Missing::empty) {
            label.set_text(std::move(text));
        }
    }
}

} // namespace

LanguageSearch_Singelton::LanguageSearch_Singelton() {
    const auto built_in = [](const std::string& name) { return world().assets.builtin().text(name).value(); };
    doc = tables::load_table(built_in, "language", tables::read_interface_texts);
}

const std::string& language() {
    return user().User_language;
}

// With "en" as the language, "help" becomes "help#en"; a page that already has a "#", such as
// "help#de", is left alone.
std::string in_own_language(const std::string& page) {
    return page.find('#') == std::string::npos ? page + "#" + language() : page;
}

std::string tr(int id) {
    const std::string& text =
        LanguageSearch_Singelton::GetInstance().get_text_from_xml_for_language(id, language());
    // A language of which the game has no texts is left to what the scenes show; in one of ours, a gap is a
    // slip.
    if (text.empty() && std::ranges::count(tables::languages, language()) > 0) {
        support::log::error("{}: no text {} in \"{}\"", world().scene_name(), id, language());
    }
    return text;
}

std::string tr(int id, const std::string& x) {
    return support::replace_all(tr(id), "{X}", x);
}

std::string tr(int id, int x) {
    return tr(id, std::to_string(x));
}

const std::string& tr(const tables::LocalizedText& text) {
    return text.in(language());
}

const std::string& get_skillname_from_xml_for_skill(const std::string& skill) {
    const tables::SkillTexts& skills = content().skills_language;
    support::log::debug("{} {}", skill, skills.pages.size());
    support::log::debug("start");
    if (skills.find(skill)) {
        support::log::debug("name gefunden");
    }
    const std::string& name = skills.title(skill, language());
    if (!name.empty()) {
        support::log::debug("returned skill {}", name);
    }
    return name;
}

const std::string& get_desc_from_xml_for_skill(const std::string& skill) {
    return content().skills_language.desc(skill, language());
}

std::string describe_skill(const std::string& skill, const std::string& value, const std::string& direction) {
    // The value goes in before the reach: with the value 20, "{X} to {Y}" first becomes "20 to
    // {Y}", and then "{Y}" gives way to the figure's description.
    const std::string text = support::replace_all(get_desc_from_xml_for_skill(skill), "{X}", value);
    return support::replace_all(text, "{Y}", get_desc_from_xml_for_figure(direction));
}

const std::string& get_desc_from_xml_for_figure(const std::string& figure) {
    return content().figures_language.desc(figure, language());
}

const std::string& get_desc_short_from_xml_for_figure(const std::string& figure) {
    return content().figures_language.short_name(figure, language());
}

// Labels without a text are emptied here, so that no words of the former language stay behind
// after a change.
void Common_LanguageSetter::fill_labels() const {
    for (const Object& root : world().roots()) {
        fill_labels_below(root, Missing::empty);
    }
}

void Common_LanguageSetter::on_create() {
    // The handler captures nothing, so it does not depend on this component staying alive.
    fill_labels();
    // The labels of the scene go empty without a text; a row made later keeps its template's words then.
    world().on_instantiate = [](const Object& made) { fill_labels_below(made, Missing::template_words); };
}

ENGINE_COMPONENT(Common_LanguageSetter);

} // namespace client
