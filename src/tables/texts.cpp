#include "tables/texts.h"

namespace tables {
namespace {

const std::string no_text;

} // namespace

const std::string& InterfaceTexts::text(int id, std::string_view language) const {
    const auto found = entries.find(id);
    return found == entries.end() ? no_text : found->second.in(language);
}

const SkillText* SkillTexts::find(std::string_view skill) const {
    const auto found = page_of.find(skill);
    return found == page_of.end() ? nullptr : &pages[found->second];
}

const std::string& SkillTexts::title(std::string_view skill, std::string_view language) const {
    const SkillText* page = find(skill);
    return page ? page->title.in(language) : no_text;
}

const std::string& SkillTexts::desc(std::string_view skill, std::string_view language) const {
    const SkillText* page = find(skill);
    return page ? page->desc.in(language) : no_text;
}

const std::string& FigureTexts::desc(std::string_view figure, std::string_view language) const {
    const auto found = entries.find(figure);
    return found == entries.end() ? no_text : found->second.desc.in(language);
}

const std::string& FigureTexts::short_name(std::string_view figure, std::string_view language) const {
    const auto found = entries.find(figure);
    return found == entries.end() ? no_text : found->second.short_name.in(language);
}

void add_interface_text(InterfaceTexts& texts, const Element& entry) {
    texts.entries.emplace(entry.number("id"), entry.localized());
}

InterfaceTexts read_interface_texts(const Element& root) {
    InterfaceTexts texts;
    for (const Element& entry : root.children()) {
        add_interface_text(texts, entry);
    }
    return texts;
}

SkillTexts read_skill_texts(const Element& root) {
    SkillTexts texts;
    for (const Element& entry : root.children()) {
        texts.page_of.emplace(entry.text("name"), texts.pages.size());
        texts.pages.push_back(
            {.name = entry.text("name"), .title = entry.localized("*_skill"), .desc = entry.localized()});
    }
    return texts;
}

FigureTexts read_figure_texts(const Element& root) {
    FigureTexts texts;
    for (const Element& entry : root.children()) {
        texts.entries.emplace(entry.text("typ"),
                              FigureText{.desc = entry.localized(), .short_name = entry.localized("*_s")});
    }
    return texts;
}

} // namespace tables
