#pragma once

#include "client/widgets/clan/clan_lists.h"

namespace client {

/// The template "clan_panel". It shows the player's clan, their open request, or the clans on offer.
class HomeScreen_ClanHandler : public Component {
public:
    /// Shows whichever the user state calls for, and fetches its list.
    void Show_clanInfo();

    // An `Object` is the pressed button of a row.
    Routine join_Clan(Object button);
    void searchClanWithName();
    Routine Leave_Clan();
    /// A withdrawn request closes the panel until the screen is opened again.
    Routine cancel_invite();

    Routine show_invites();
    void close_invites() const { clan_inviteWindow.hide(); }
    Routine accept_invite(Object button) { return handle_Invite_Status(true, button); }
    Routine decline_invite(Object button) { return handle_Invite_Status(false, button); }

    void kick_clanUser(Object button);
    Routine kick_userYES();
    void kick_userNO() const { YESNO_DIALOG.hide(); }

    void show_bonus() const;
    void close_bonus() const { clan_bonusWindow.hide(); }
    void openClose_clandesc(bool status) const;

    Object aktivClanInfo, newClanInfo, clan_invite_to;
    Object clan_InfoTop, clan_EditButton, clan_InviteButton, no_clans, no_invites;
    Object clan_inviteWindow, clan_bonusWindow, ClanChatWindow, YESNO_DIALOG;
    Ref<TextField> searchValue;
    Ref<ScrollerClanUserController> clanUserScroller;
    Ref<ScrollerClansController> clanScroller;
    Ref<HomeScreen_ClanInviteScrollerController> clan_InviteScrollerController;

private:
    void show_state() const;
    Routine join(std::string link);
    Routine handle_Invite_Status(bool status, Object button);
    static std::string answer_link(const std::string& user_id, bool status);
    Routine getClanUsers(std::string link);
    Routine getClanInvites(std::string link);
    void show_requests(std::vector<protocol::ClanData> requests) const;
    Routine getPossibleClans(std::string link);

    std::string kick_user_id_;
};

} // namespace client
