/*
 * Puts texts into the scene's message box, and sorts server replies into user state or refusal.
 */
#include "client/core/common/message_box.h"

#include "client/core/common/sounds.h"
#include "client/core/state/user_state.h"

namespace client {

Object show_message(std::string text) {
    const Object box = nearest_object(scripts(), "Overlays/Messagebox");
    box["Text_info"].set_text(std::move(text));
    box.show();
    return box;
}

bool accept(const Reply& reply, Holdings what) {
    if (reply.accepted()) {
        user().take_over(reply, what);
    } else {
        // The box is not waited for: false comes back while it is still open.
        show_message(reply.refusal());
    }
    return reply.accepted();
}

} // namespace client
