#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// An inbox entry joined with what the messages table says of it.
struct Message_ScrollerData {
    protocol::Presents entry;
    std::string titel, message;
    std::vector<tables::ItemStack> rewards;
};

/// One row of the inbox.
class Message_CellView : public Component {
public:
    void SetData(const Message_ScrollerData& new_row);

    Object theTitle, theHighscoreRank, theMessageCheckmarkIcon, unread;
    Message_ScrollerData row;
};

/// The player's messages, the newest first.
class Message_ScrollerController : public ScrollerController<Message_ScrollerData, Message_CellView> {
public:
    void load_MessageData();
};

/// One gift of a message.
class MessageItems_CellView : public Component {
public:
    void SetData(const tables::ItemStack& item) const;

    Object imgItem, valItem;
};

class MessageItems_ScrollerController : public ScrollerController<tables::ItemStack, MessageItems_CellView> {
};

/// The message that is being read, with its claim or delete button.
class Message_Handler : public Component {
public:
    void showMessage(Object messageItem);
    Routine activate_Message() {
        return send(fill(ApiLinks::UseMessage, {{"MessageID", selected_message_}}), true);
    }
    Routine delete_Message() {
        return send(fill(ApiLinks::DeleteMessage, {{"MessageID", selected_message_}}), false);
    }

    /// Lists the messages afresh, with none of them open.
    void show_list() const;

    Object messageINFO, messageTitle, messageMessage, m_activate, m_delete;
    Object choose_message, no_messages, mark_message;
    Ref<Message_ScrollerController> ScrollerPresents;
    Ref<MessageItems_ScrollerController> ScrollerMessageItems;

private:
    /// Only a claim moves the hub's mark.
    Routine send(std::string link, bool claim);

    int selected_message_ = 0;
};

/// Opens and closes the template "inbox_window".
class MainScreen_Messages : public Component {
public:
    void load_Messages() const;
    void close_Messages() const { canvas_message.hide(); }

    Object canvas_message;
};

} // namespace client
