#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

std::string base64_encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

/// Lower-case hex digits.
std::string to_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);
/// Read from the file as it goes; nothing when the file cannot be read to its end.
std::optional<std::string> sha256_hex_of_file(const std::filesystem::path& file);

/// Unguessable bytes, as twice as many hex digits.
std::string random_hex(int bytes);

/// Compares secrets without telling by its duration where they differ.
bool equal_in_constant_time(std::string_view a, std::string_view b);

} // namespace support
