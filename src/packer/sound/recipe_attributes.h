#pragma once

#include <optional>
#include <set>
#include <string>

#include "packer/sound/recipe.h"
#include "packer/xml_file.h"

namespace packer::sound {

/// "440", or a note such as "A4", "F#3" or "Bb5", in octaves above 1 Hz.
std::optional<double> parse_frequency(const std::string& word);

/// Reads the attributes of one element of a recipe, and knows which ones nobody asked for.
class RecipeAttributes {
public:
    RecipeAttributes(const XmlFile& file, pugi::xml_node element) : file_(file), element_(element) {}

    std::vector<std::string> words(const char* name);
    Curve numbers(const char* name);
    Curve frequencies(const char* name);
    /// The fallback when the attribute is absent; an error outside `least` to `most`.
    double number(const char* name, double fallback, double least = 0, double most = 1000);
    /// Two zeros when the attribute is absent.
    std::pair<double, double> two_numbers(const char* name);

    /// A misspelt attribute would otherwise just sound a little wrong.
    void refuse_unread() const;
    [[noreturn]] void fail(const std::string& message) const { file_.fail(element_, message); }

private:
    const XmlFile& file_;
    pugi::xml_node element_;
    std::set<std::string> read_;
};

} // namespace packer::sound
