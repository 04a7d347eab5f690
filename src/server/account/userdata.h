#pragma once

namespace server {

class Call;

/// Writes the caller's whole account into the reply. Keys that the handler has set and that the account does
/// not hold (`user_key`, `user_shopbox_info`) stay.
void fill_userdata(Call& call);

} // namespace server
