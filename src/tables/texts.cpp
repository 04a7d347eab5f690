/*
 * Builds the three text tables and looks texts up in them by key and language. An entry may carry
 * several keys, and its texts are then filed under each of them. When a key turns up again, the
 * record already filed stays and is only supplied with the later entry's texts. The lookups answer
 * an unknown key with the empty text, so callers need no check of their own.
 */
#include "tables/texts.h"

namespace tables {
namespace {

// The lookups return references, so the empty text has to outlive every call.
const std::string no_text;

/// The keys of an entry: the text of each of its key elements, else of the attribute of that name.
std::vector<std::string> keys_of(const Element& entry, const char* field) {
    std::vector<std::string> keys;
    for (const Element& key : entry.children(field)) {
        keys.push_back(key.text());
    }
    // The attribute counts only when there is no key element: two key elements "5" and "7" give
    // both keys, and an attribute beside them is ignored.
    if (keys.empty() && entry.has(field)) {
        keys.push_back(entry.text(field));
    }
    return keys;
}

} // namespace

const std::string& InterfaceTexts::text(int id, std::string_view language) const {
    const auto found = entries.find(id);
    return found == entries.end() ? no_text : found->second.in(language);
}

// The pointer leads into `by_name`; a map does not move its entries when others are added.
const SkillText* SkillTexts::find(std::string_view skill) const {
    const auto found = by_name.find(skill);
    return found == by_name.end() ? nullptr : &found->second;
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
    const LocalizedText text = entry.localized();
    for (const std::string& key : keys_of(entry, "id")) {
        // A key that is not a plainly written number is skipped without an error, so "07" does not
        // land on id 7.
        if (const std::optional<int> id = plain_id(key)) {
            const auto [found, added] = texts.entries.emplace(*id, text);
            if (!added) {
                found->second.supply(text);
            }
        }
    }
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
        const std::vector<std::string> names = keys_of(entry, "name");
        // With several names, the copy filed under each one still carries the first.
        SkillText page{.name = names.empty() ? std::string() : names.front(),
                       .title = entry.localized("*_skill"),
                       .desc = entry.localized()};
        for (const std::string& name : names) {
            // The page is appended only after this loop, so the current size is the place it will
            // get. If the pages are named A, nothing, and A with B, then A finds place 0 and B
            // place 2.
            texts.page_of.emplace(name, texts.pages.size());
            // Files a copy, so that supplying it later leaves `pages` as the table writes them.
            const auto [found, added] = texts.by_name.emplace(name, page);
            if (!added) {
                found->second.title.supply(page.title);
                found->second.desc.supply(page.desc);
            }
        }
        // Must stay behind the loop, which still reads `page` and counts on the old size.
        texts.pages.push_back(std::move(page));
    }
    return texts;
}

FigureTexts read_figure_texts(const Element& root) {
    FigureTexts texts;
    for (const Element& entry : root.children()) {
        const FigureText figure{.desc = entry.localized(), .short_name = entry.localized("*_s")};
        // An entry without a "typ" adds nothing.
        for (const std::string& kind : keys_of(entry, "typ")) {
            const auto [found, added] = texts.entries.emplace(kind, figure);
            if (!added) {
                found->second.desc.supply(figure.desc);
                found->second.short_name.supply(figure.short_name);
            }
        }
    }
    return texts;
}

} // namespace tables
