#pragma once

#include "client/core/screen.h"

namespace client {

/// Puts the price of one more box of this item id on the panel "PullAgain", and offers it when the balance
/// after paying, as the panel shows it, is not negative. A box of an id that has no fixed price keeps the
/// panel's texts and pictures, and their balance decides.
void offer_pull_again(const Object& panel, int item_id);

} // namespace client
