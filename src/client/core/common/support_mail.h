#pragma once

#include <string>

namespace client {

// Reserved names: whoever builds the game for others puts addresses of their own here.
inline constexpr const char* contact_address = "support@tavrinel.example";
inline constexpr const char* support_desk_address = "desk@tavrinel.example";

/// Opens the mail client on a mail to `address` that ends with `system_lines`, the user id and the
/// language.
void write_support_mail(const char* address, const std::string& subject, const std::string& system_lines);
inline void write_support_mail(const std::string& subject, const std::string& system_lines) {
    write_support_mail(contact_address, subject, system_lines);
}

} // namespace client
