/*
 * Joins the player's messages with the messages table into rows, shows one of them in detail, and
 * sends its claim or deletion. Opening a message stores its id in `selected_message_`, which the
 * claim and delete links are built from, so `showMessage` has to come first. An accepted reply
 * leads back to `show_list`, which rebuilds the rows from the user state and closes the detail.
 */
#include "client/widgets/hub/inbox.h"

#include <algorithm>
#include <ranges>

#include "client/widgets/hub/item_picture.h"

namespace client {

namespace {

constexpr int text_rank = 2102;

Message_ScrollerData row_of(const protocol::Presents& entry, const tables::Message& message) {
    Message_ScrollerData row{entry, tr(message.title), tr(message.text),
                             message.rewards(entry.typ == "event", entry.rank)};
    // Only an event's text has its placeholders filled: with rank 3, "Place {Y} in {X}" becomes
    // "Place 3 in" followed by the title.
    if (entry.typ == "event") {
        row.message = support::replace_all(row.message, "{X}", row.titel);
        row.message = support::replace_all(row.message, "{Y}", std::to_string(entry.rank));
    }
    return row;
}

} // namespace

void Message_CellView::SetData(const Message_ScrollerData& new_row) {
    // The cell keeps the whole row, because `showMessage` gets just the tapped object and reads
    // the message from it.
    row = new_row;
    theTitle.set_text(row.titel);
    theHighscoreRank.set_text(row.entry.typ == "event" ? tr(text_rank, row.entry.rank) : "");
    theMessageCheckmarkIcon.set_active(row.entry.check);
    unread.set_active(!row.entry.check);
}

void Message_ScrollerController::load_MessageData() {
    std::vector<Message_ScrollerData> messages;
    for (const protocol::Presents& entry : std::views::reverse(user().UserMessages)) {
        // Entries of other types get no row, so the list can be empty although the user has
        // messages.
        if (entry.typ != "event" && entry.typ != "admin") {
            continue;
        }
        // Every table entry of the id gives its own row; the list runs backwards, so the later entry first.
        for (const tables::Message& message : std::views::reverse(content().messages)) {
            if (message.id == entry.id) {
                messages.push_back(row_of(entry, message));
            }
        }
    }
    show(std::move(messages));
    scroller->scroll_to(0);
}

void MessageItems_CellView::SetData(const tables::ItemStack& item) const {
    imgItem.set_picture(item_picture(item.id));
    valItem.set_text(item.value);
}

void Message_Handler::showMessage(Object messageItem) {
    // Of two rows of one message the later in the list fills the detail, whichever was tapped.
    const int id = messageItem.get<Message_CellView>().row.entry.id;
    const auto same_id = [id](const Message_ScrollerData& each) { return each.entry.id == id; };
    // Searched from the back, so the first hit is the last row of that id. The tapped row itself
    // serves if the list no longer holds the id.
    const auto rows = std::views::reverse(ScrollerPresents->rows());
    const auto later = std::ranges::find_if(rows, same_id);
    const Message_ScrollerData& row = later != rows.end() ? *later : messageItem.get<Message_CellView>().row;
    selected_message_ = row.entry.id;
    messageTitle.set_text(row.titel);
    messageMessage.set_text(row.message);
    // The two buttons exclude each other: an unchecked message can be claimed, a checked one
    // deleted.
    m_activate.set_active(!row.entry.check);
    m_delete.set_active(row.entry.check);
    ScrollerMessageItems->show(row.rewards);
    choose_message.hide();
    messageINFO.show();
}

void Message_Handler::show_list() const {
    // Loaded first, as the lines below choose between the empty notice and the prompt by the new
    // rows.
    ScrollerPresents->load_MessageData();
    no_messages.set_active(ScrollerPresents->rows().empty());
    choose_message.set_active(!ScrollerPresents->rows().empty());
    messageINFO.hide();
}

// `link` is taken by value so that the routine owns it while it waits; the callers pass a
// temporary. A reply that is not accepted leaves list and detail as they are.
Routine Message_Handler::send(std::string link, bool claim) {
    const Reply reply = co_await ask_server(link);
    // A claim brings what it paid; a deletion brings only the list.
    const Holdings takes =
        claim ? holding::messages | holding::items | holding::gold | holding::diamonds | holding::runes
              : holding::messages;
    if (accept(reply, takes)) {
        if (claim) {
            mark_message.set_active(reply->activities.activities_messages);
        }
        show_list();
    }
}

void MainScreen_Messages::load_Messages() const {
    sibling<Message_Handler>().show_list();
    canvas_message.show();
}

ENGINE_COMPONENT(Message_CellView, theTitle, theHighscoreRank, theMessageCheckmarkIcon, unread);
ENGINE_COMPONENT(Message_ScrollerController, scroller);
ENGINE_COMPONENT(MessageItems_CellView, imgItem, valItem);
ENGINE_COMPONENT(MessageItems_ScrollerController, scroller);
ENGINE_COMPONENT(Message_Handler, messageINFO, messageTitle, messageMessage, m_activate, m_delete,
                 choose_message, no_messages, mark_message, ScrollerPresents, ScrollerMessageItems,
                 showMessage, activate_Message, delete_Message);
ENGINE_COMPONENT(MainScreen_Messages, canvas_message, load_Messages, close_Messages);

} // namespace client
