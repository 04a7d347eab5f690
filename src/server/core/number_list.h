#pragma once

#include "server/core/call.h"
#include "support/text.h"

namespace server {

/// The numbers of a placeholder that holds a list such as "[7,3,12]". Refuses anything else.
inline std::vector<int> number_list(const Call& call, std::string_view placeholder) {
    const std::string& list = call.text(placeholder);
    require(list.starts_with('[') && list.ends_with(']'), refusal::bad_request);
    std::vector<int> numbers;
    if (list != "[]") {
        for (const std::string& piece : support::split(list.substr(1, list.size() - 2), ',')) {
            const std::optional<int> number = support::parse_int(piece);
            require(number, refusal::bad_request);
            numbers.push_back(*number);
        }
    }
    return numbers;
}

} // namespace server
