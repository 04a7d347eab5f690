/*
 * Claims and deletes the messages in an account's inbox. An entry goes from unclaimed to claimed
 * to deleted, with `check` as its state, and both endpoints find it through `requested_message`.
 * The rewards are not in the entry but in the message table under the same id.
 */
#include "server/account/belongings.h"
#include "server/core/call.h"

#include <algorithm>

namespace server {
namespace {

constexpr int unknown_message = 3400;
constexpr int already_claimed = 3401;
constexpr int not_claimed_yet = 3402;

/// The oldest entry of the requested id in that state. Events send the same message week after week.
auto requested_message(Call& call, bool claimed, int refusal_text) {
    std::vector<protocol::Presents>& inbox = call.account().inbox;
    const int id = call.number("MessageID");
    // Tells an id that isn't in the inbox from one whose entries are all in the other state.
    require(std::ranges::count(inbox, id, &protocol::Presents::id) > 0, unknown_message);
    const auto entry = std::ranges::find_if(
        inbox, [&](const protocol::Presents& each) { return each.id == id && each.check == claimed; });
    require(entry != inbox.end(), refusal_text);
    return entry;
}

void claim_message(Call& call) {
    Account& account = call.account();
    const auto entry = requested_message(call, false, already_claimed);
    const auto message = std::ranges::find(call.tables.messages, entry->id, &tables::Message::id);
    require(message != call.tables.messages.end(), unknown_message);
    for (const tables::ItemStack& stack : message->rewards(entry->typ == "event", entry->rank)) {
        give_item(account, call.tables, stack);
    }
    entry->check = true;
    // The "new" mark stays while any entry is still unclaimed.
    call.reply.activities.activities_messages =
        !std::ranges::all_of(account.inbox, &protocol::Presents::check);
}

void delete_message(Call& call) {
    // Only a claimed entry can go, so deleting never loses a reward.
    call.account().inbox.erase(requested_message(call, true, not_claimed_yet));
}

} // namespace

void add_inbox(Features& features) {
    features.on(ApiLinks::UseMessage, claim_message);
    features.on(ApiLinks::DeleteMessage, delete_message);
}

} // namespace server
