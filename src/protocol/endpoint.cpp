#include "protocol/endpoint.h"

#include "support/text.h"

namespace protocol {

std::string fill(std::string_view link, const std::vector<Argument>& arguments) {
    std::string filled(link);
    for (const auto& [name, value] : arguments) {
        filled = support::replace_all(std::move(filled), "{" + name + "}", support::percent_encode(value));
    }
    return filled;
}

} // namespace protocol
