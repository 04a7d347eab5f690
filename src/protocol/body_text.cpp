/*
 * Builds request bodies by hand. BodyText collects members without the outer braces, each call
 * adding its own comma and key, and str() puts the braces around them. Members appear in the order
 * of the calls, so reordering a chain changes the text sent.
 */
#include "protocol/body_text.h"

#include <fmt/format.h>

namespace protocol {

namespace {

/// Quotes and backslashes are escaped, and control characters written as \u escapes.
void append_quoted(std::string& out, std::string_view value) {
    out += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

void BodyText::key(std::string_view key, Colon colon) {
    if (!members_.empty()) {
        members_ += ',';
    }
    append_quoted(members_, key);
    members_ += colon == Colon::blank ? ": " : ":";
}

BodyText& BodyText::text(std::string_view key, std::string_view value, Colon colon) {
    // The parameter hides the method of the same name, hence this->.
    this->key(key, colon);
    append_quoted(members_, value);
    return *this;
}

BodyText& BodyText::number(std::string_view key, long long value, Colon colon) {
    this->key(key, colon);
    members_ += std::to_string(value);
    return *this;
}

// Leaves members_ as it is; with no members the result is {}.
std::string BodyText::str() const {
    return "{" + members_ + "}";
}

std::string deck_name_body(const DeckNameBody& body) {
    return BodyText().text("deck_name", body.deck_name, BodyText::Colon::blank).str();
}

namespace {

// Shared by founding and changing, so both send these members alike. It appends to the caller's
// text, after a name if there is one.
BodyText& clan_details(BodyText& text, const ClanBody& body) {
    using enum BodyText::Colon;
    return text.text("clan_Desc", body.clan_Desc, blank)
        .number("clan_Icon", body.clan_Icon, blank)
        .number("clan_Status", body.clan_Status, blank);
}

} // namespace

std::string clan_founding_body(const ClanBody& body) {
    BodyText text;
    text.text("clan_name", body.clan_name);
    return clan_details(text, body).str();
}

std::string clan_change_body(const ClanBody& body) {
    BodyText text;
    return clan_details(text, body).str();
}

std::string recycle_body(const RecycleBody& body) {
    std::string out = "[";
    for (const UnitToSell& unit : body) {
        // The opening bracket counts as one character, so the first unit gets no comma. An empty
        // list gives [].
        if (out.size() > 1) {
            out += ',';
        }
        out += BodyText().number("id", unit.id).str();
    }
    return out + "]";
}

} // namespace protocol
