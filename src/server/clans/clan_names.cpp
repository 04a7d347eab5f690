#include "server/clans/clan_names.h"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace server {

std::string clan_name_key(std::string_view name) {
    // Malformed bytes become U+FFFD, as everywhere else.
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    text.foldCase(U_FOLD_CASE_DEFAULT);
    std::string key;
    text.toUTF8String(key);
    return key;
}

} // namespace server
