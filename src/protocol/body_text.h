#pragma once

#include "protocol/request_bodies.h"

#include <string>
#include <string_view>

namespace protocol {

/// Writes a request body as one line of JSON, member by member. The server reads any JSON, but each body has
/// always gone out in one exact form, down to the blank after a colon, so the form is kept here and nowhere
/// else: screens hand over their values and get the text.
class BodyText {
public:
    enum class Colon { tight, blank };

    BodyText& text(std::string_view key, std::string_view value, Colon colon = Colon::tight);
    BodyText& number(std::string_view key, long long value, Colon colon = Colon::tight);
    /// The object so far, closed.
    std::string str() const;

private:
    void key(std::string_view key, Colon colon);

    std::string members_;
};

/// {"deck_name": "<Base64>"}
std::string deck_name_body(const DeckNameBody& body);
/// {"clan_name":"…","clan_Desc": "…","clan_Icon": 1,"clan_Status": 2}
std::string clan_founding_body(const ClanBody& body);
/// The same without the name, which a clan keeps.
std::string clan_change_body(const ClanBody& body);
/// [{"id":41},{"id":42}], in the order given.
std::string recycle_body(const RecycleBody& body);

} // namespace protocol
