#include "tables/localized_text.h"

#include <algorithm>

namespace tables {

const std::string& LocalizedText::in(std::string_view language) const {
    static const std::string none;
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? none : translations[found - languages.begin()];
}

} // namespace tables
