#pragma once

#include <string>

namespace client {

/// Opens the mail client on a mail to the support that ends with `system_lines`, the user id and the
/// language.
void write_support_mail(const std::string& subject, const std::string& system_lines);

} // namespace client
