#pragma once

#include <map>
#include <string>
#include <string_view>

#include "packer/content_error.h"

namespace packer {

using Placeholders = std::map<std::string, std::string, std::less<>>;

/// Replaces every `{key}` by its value; a key without a value is an error at `origin`. Braces around anything
/// but a plain name, such as those of a style sheet, stay as they are.
std::string fill_placeholders(std::string_view text, const Placeholders& values, const Origin& origin);

} // namespace packer
