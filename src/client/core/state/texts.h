#pragma once

#include "client/core/game.h"
#include "tables/texts.h"

namespace client {

/// The texts in all languages. Whatever is missing reads as the empty text.
class LanguageSearch_Singelton : public Singleton<LanguageSearch_Singelton> {
public:
    /// Begins with the interface texts that ship with the program, for the scenes before the download.
    LanguageSearch_Singelton();

    void load_xml_language(tables::InterfaceTexts texts) { doc = std::move(texts); }

    const std::string& get_text_from_xml_for_language(int id, std::string_view code) const {
        return doc.text(id, code);
    }

private:
    tables::InterfaceTexts doc;
};

/// The code of the player's language.
const std::string& language();

// In the player's language.

/// An interface text. A missing one is logged as an error.
std::string tr(int id);
/// The same with "{X}" filled in.
std::string tr(int id, const std::string& x);
std::string tr(int id, int x);
const std::string& tr(const tables::LocalizedText& text);
/// A page of the server's holds all six languages and shows the one named after "#".
std::string in_own_language(const std::string& page);

/// `skill` is the type of a skill or passive, spelled as the page names it.
const std::string& get_skillname_from_xml_for_skill(const std::string& skill);
/// With "{X}" for the value and "{Y}" for the reach.
const std::string& get_desc_from_xml_for_skill(const std::string& skill);
/// The same with both filled in; a passive has no direction.
std::string describe_skill(const std::string& skill, const std::string& value,
                           const std::string& direction = {});
const std::string& get_desc_from_xml_for_figure(const std::string& figure);
const std::string& get_desc_short_from_xml_for_figure(const std::string& figure);

/// Fills each label that is tagged "TEXT" with the text whose id begins its name, as in "1008_start": those
/// of the scene and those of every object that is later made from a template.
class Common_LanguageSetter : public Component {
public:
    /// For a change of language within a scene.
    void fill_labels() const;

private:
    void on_create() override;
};

} // namespace client
