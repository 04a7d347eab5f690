/*
 * Builds a mailto link whose body leaves blank lines above the details of system and user, and
 * opens it.
 */
#include "client/core/common/support_mail.h"

#include "client/core/state/user_state.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "support/text.h"

namespace client {

void write_support_mail(const char* address, const std::string& subject, const std::string& system_lines) {
    const std::string body = fmt::format("\r\n\r\n\r\n\r\n\r\n{}\r\nUID: {}\r\nLANGUAGE: {}\r\n",
                                         system_lines, user().id(), game().preferences.get_text("Language"));
    // Encoding keeps an "&" or a line break inside the text from ending its field: "&" becomes
    // "%26".
    game().links.open(fmt::format("mailto:{}?subject={}&body={}", address,
                                  support::percent_encode(subject), support::percent_encode(body)));
}

} // namespace client
