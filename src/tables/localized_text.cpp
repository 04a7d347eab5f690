/*
 * Looks texts up by their language's position in `languages`, which serves both as array index and
 * as bit number in `given`.
 */
#include "tables/localized_text.h"

#include <algorithm>

namespace tables {

const std::string& LocalizedText::in(std::string_view language) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? none : translations[found - languages.begin()];
}

bool LocalizedText::has(std::string_view language) const {
    const auto found = std::ranges::find(languages, language);
    return found != languages.end() && (given & (1u << (found - languages.begin()))) != 0;
}

void LocalizedText::supply(const LocalizedText& later) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const unsigned bit = 1u << i;
        // Tests the bits, not the strings, so a text given as empty is not overwritten.
        if ((given & bit) == 0 && (later.given & bit) != 0) {
            translations[i] = later.translations[i];
            given |= bit;
        }
    }
}

} // namespace tables
