#pragma once

#include <optional>
#include <string>
#include <string_view>

// Available for `RootObject`, `Updatedata` and the request bodies. For a described struct of your own,
// include "protocol/json_codec.h" in one source file.
namespace protocol {

/// Absent and null keys keep their defaults and unknown keys are ignored. Text that is not JSON, or a value
/// of the wrong type, gives nothing.
template <class Record>
std::optional<Record> from_json(std::string_view text);

template <class Record>
std::string to_json(const Record& record);

} // namespace protocol
