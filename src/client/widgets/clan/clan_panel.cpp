/*
 * Drives the clan panel, which shows one of three states: member of a clan, waiting for an answer
 * to a request, or free to pick a clan. `Show_clanInfo` is the way in: it draws what `user()`
 * already holds and then asks the server for members or for clans on offer. Joining, leaving and
 * removing a member come back to it once accepted. The request list is refreshed apart from that,
 * and the bonus window is worked out from the member rows already loaded.
 */
#include "client/widgets/clan/clan_panel.h"

#include <algorithm>

#include "rules/clans.h"
#include "support/crypto.h"

namespace client {

namespace {

constexpr int text_tier = 13, text_status_open = 43, text_active_members = 69, text_remove = 74;
constexpr int text_members = 2205, text_asked = 2209, text_active_now = 2210;
/// A refused leave says this after the server's reason, in these words in every language.
constexpr std::string_view members_remain =
    "Der Clan kann aufgrund noch bestehender Mitglieder nicht aufgelöst werden.";

// Climbs from the tapped button to the row around it. The result refers into that row and changes
// when the row is filled again, so copy whatever is needed after a wait.
const protocol::ClanData& person_at(const Object& button) {
    return find_upwards<ClanPersonView>(button)->person;
}

} // namespace

void HomeScreen_ClanHandler::Show_clanInfo() {
    // Drawn before the request, so the panel fits the player's state while the reply is on its
    // way. A player whose request is pending gets no further than this, as neither branch below
    // applies.
    show_state();
    if (user().InClan) {
        run(getClanUsers(fill(ApiLinks::GetclanData, {{"CLAN_ID", user().ClanId}})));
    } else if (user().Clan_invite == 0) {
        run(getPossibleClans(fill(ApiLinks::GetpossibleClans)));
    }
}

void HomeScreen_ClanHandler::show_state() const {
    const GameStart_UserInit& player = user();
    // The three blocks exclude one another, and membership wins: a player in a clan sees the clan
    // even if `Clan_invite` is set.
    aktivClanInfo.set_active(player.InClan);
    clan_invite_to.set_active(!player.InClan && player.Clan_invite != 0);
    newClanInfo.set_active(!player.InClan && player.Clan_invite == 0);
    clan_invite_to["txt_invite_to_info"].set_text(tr(text_asked, player.Clan_invite_name));
    if (!player.InClan) {
        // Empties the member list, so that the rows of a clan just left do not linger.
        clanUserScroller->show({});
        return;
    }
    // A status that cannot be read is shown as open.
    const int status = support::parse_int(player.Clan_status).value_or(rules::clan_open);
    clan_InfoTop["own_planet"].set_picture(clan_planet(player.Clan_icon));
    clan_InfoTop["clanName"].set_text(player.ClanName);
    // The status texts lie in a row from 43 on, in the order of the status values: a status one
    // above `clan_open` takes text 44.
    clan_InfoTop["clanStatus"].set_text(tr(text_status_open + status - rules::clan_open));
    clan_EditButton.set_active(player.Clan_leader == player.id());
    clan_InviteButton.set_active(player.Clan_leader == player.id());
}

/// The members, and the description and status that the clan's form starts from. A refused reply is told, and
/// then read as it came: one without a clan section empties the list.
Routine HomeScreen_ClanHandler::getClanUsers(std::string link) {
    const Reply reply = co_await ask_server(link);
    accept(reply, holding::none);
    const protocol::ClanInfo& clan = reply->clan;
    // Stored as it came, still encoded; the places that show it decode it.
    user().Clan_desc = clan.clan_desc;
    user().Clan_status = clan.clan_status;
    // Draws the new status. It also sets both leader buttons from `user().Clan_leader`, so the
    // check against this reply has to come after it.
    show_state();
    // The leader's buttons come with a reply that names the player as the leader.
    if (clan.clan_lead == user().id()) {
        clan_EditButton.show();
        clan_InviteButton.show();
    }
    clanUserScroller->show(clan.clan_user);
    clanUserScroller->scroller->scroll_to(0);
    clan_InfoTop["clanMembers"].set_text(
        tr(text_members, fmt::format("{} / {}", clan.clan_user.size(), rules::clan_capacity)));
    // The member reply lists the open requests too, so the mark appears without the request window
    // being opened.
    clan_InviteButton["mark_invites"].set_active(!clan.clan_invite_users.empty());
}

/// The open requests to join; the members stay as they are.
Routine HomeScreen_ClanHandler::getClanInvites(std::string link) {
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::none)) {
        show_requests(reply->clan.clan_invite_users);
    }
}

void HomeScreen_ClanHandler::show_requests(std::vector<protocol::ClanData> requests) const {
    // Mark and empty note are set first, because the list is moved away below.
    clan_InviteButton["mark_invites"].set_active(!requests.empty());
    no_invites.set_active(requests.empty());
    clan_InviteScrollerController->show(std::move(requests));
    clan_InviteScrollerController->scroller->scroll_to(0);
}

/// The clans offered or found. A refused reply is told, and then read as it came: one without clans empties the
/// list.
Routine HomeScreen_ClanHandler::getPossibleClans(std::string link) {
    const Reply reply = co_await ask_server(link);
    accept(reply, holding::none);
    clanScroller->show(reply->clans_prefered);
    clanScroller->scroller->scroll_to(0);
    no_clans.set_active(reply->clans_prefered.empty());
}

void HomeScreen_ClanHandler::searchClanWithName() {
    // An empty field searches for `any_clan_name` instead of sending an empty name.
    const std::string text = searchValue->value.empty() ? rules::any_clan_name : searchValue->value;
    run(getPossibleClans(fill(ApiLinks::SearchClan, {{"ClanName", support::base64_encode(text)}})));
}

/// A joining takes the clan that the reply names, or none, and shows the panel afresh.
Routine HomeScreen_ClanHandler::join(std::string link) {
    const Reply reply = co_await ask_server(link);
    // `accept` must run first: it takes the reply's clan into `user()`, from which `Show_clanInfo`
    // picks its branch.
    if (accept(reply, holding::clan)) {
        Show_clanInfo();
    }
}

Routine HomeScreen_ClanHandler::Leave_Clan() {
    const Reply reply = co_await ask_server(fill(ApiLinks::LeaveClan));
    if (!reply.accepted()) {
        // The server's reason first, and then, whatever it was, that members remain.
        const Object reason = show_message(reply.refusal());
        // Holds the second message back until the player has closed the first. The lambda may
        // refer to `reason`, since the local lives on in the coroutine while it waits.
        co_await wait_until([&] { return !reason.active(); });
        show_message(std::string(members_remain));
        co_return;
    }
    // This path does not go through `accept`, so membership is cleared by hand. With `InClan`
    // still true, the call below would ask for the members of the clan just left.
    user().InClan = false;
    user().ClanId = 0;
    user().ClanName.clear();
    Show_clanInfo();
}

Routine HomeScreen_ClanHandler::cancel_invite() {
    const Reply reply = co_await ask_server(fill(ApiLinks::StopInviteStatus));
    if (accept(reply, holding::none)) {
        // With this at 0, the next `Show_clanInfo` offers clans again. None are asked for here, as
        // the panel itself closes.
        user().Clan_invite = 0;
        clan_invite_to.hide();
        object().hide();
    }
}

Routine HomeScreen_ClanHandler::join_Clan(Object button) {
    // The clan's id is read from the row at once and put into the link, so nothing depends on the
    // row while the request runs.
    return join(fill(ApiLinks::JoinClan, {{"ClanId", find_upwards<ScrollerClansView>(button)->clanId}}));
}

Routine HomeScreen_ClanHandler::show_invites() {
    // Opens without waiting, so the window shows its earlier rows until the reply is in.
    clan_inviteWindow.show();
    return getClanInvites(fill(ApiLinks::GetClanInvites, {{"ClanId", user().ClanId}}));
}

std::string HomeScreen_ClanHandler::answer_link(const std::string& user_id, bool status) {
    // `int{status}` makes the link carry a number, 1 for accepted and 0 for declined, rather than
    // a bool.
    return fill(ApiLinks::ConfirmInviteStatus,
                {{"ClanId", user().ClanId}, {"InviteUser", user_id}, {"Status", int{status}}});
}

/// An answered request leaves the request list; the members are shown again only with the panel.
Routine HomeScreen_ClanHandler::handle_Invite_Status(bool status, Object button) {
    // A copy, because the id is needed after the wait, when the row may already show someone else.
    const std::string answered = person_at(button).user_id;
    const std::string link = answer_link(answered, status);
    const Reply reply = co_await ask_server(link);
    if (!accept(reply, holding::none)) {
        co_return;
    }
    // Read after the wait, so the list is taken as it now stands. Erasing by id rather than
    // position stays right even if rows have shifted, and `show_requests` then brings mark and
    // empty note into line.
    std::vector<protocol::ClanData> requests = clan_InviteScrollerController->rows();
    std::erase_if(requests, [&](const protocol::ClanData& request) { return request.user_id == answered; });
    show_requests(std::move(requests));
}

void HomeScreen_ClanHandler::kick_clanUser(Object button) {
    const protocol::ClanData& member = person_at(button);
    // The dialog's buttons lie outside the row, so the id is put aside here for `kick_userYES`.
    // This has to happen before the dialog shows.
    kick_user_id_ = member.user_id;
    YESNO_DIALOG["Text_info"].set_text(tr(text_remove, decoded(member.user_nickname)));
    YESNO_DIALOG.show();
}

Routine HomeScreen_ClanHandler::kick_userYES() {
    // Closed before the request goes out, so that a second tap on Yes cannot send it twice.
    YESNO_DIALOG.hide();
    const std::string link = fill(ApiLinks::KickPlayer, {{"KickId", kick_user_id_}});
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::none)) {
        Show_clanInfo();
    }
}

void HomeScreen_ClanHandler::show_bonus() const {
    const auto is_active = [](const protocol::ClanData& member) {
        // A time that cannot be read counts as exactly the span, which is not below it, so such a
        // member is not active.
        return time_away(member).value_or(rules::clan_activity_span) < rules::clan_activity_span;
    };
    // Counts the rows of the last member reply; no request is made, so the figure is as old as
    // that list.
    const int active = static_cast<int>(std::ranges::count_if(clanUserScroller->rows(), is_active));
    clan_bonusWindow["txt_active"].set_text(tr(text_active_now, active));
    for (int tier = 1; tier <= rules::clan_bonus_tiers; ++tier) {
        const Object card = clan_bonusWindow[fmt::format("tier_{}", tier)];
        card["txt_tier"].set_text(fmt::format("{} {}", tr(text_tier), tier));
        // Gain and need grow evenly with the tier: at 5 percent a tier, the second would read
        // "+10%".
        card["txt_gain"].set_text(fmt::format("+{}%", tier * rules::gold_per_clan_tier));
        card["txt_needs"].set_text(tr(text_active_members, tier * rules::members_per_clan_tier));
        // A tier once reached stays uncovered while the screen lives.
        if (tier <= rules::clan_bonus_tier(active)) {
            card[fmt::format("adblock_{}", tier)].hide();
        }
    }
    clan_bonusWindow.show();
}

void HomeScreen_ClanHandler::openClose_clandesc(bool status) const {
    // Texts are filled in on closing as well as on opening; `status` decides only whether the
    // window shows.
    ClanChatWindow["ClanDESC"].set_text(decoded(user().Clan_desc));
    ClanChatWindow["desc_planet"].set_picture(clan_planet(user().Clan_icon));
    ClanChatWindow.set_active(status);
}

ENGINE_COMPONENT(HomeScreen_ClanHandler, aktivClanInfo, newClanInfo, clan_invite_to, clan_InfoTop,
                 clan_EditButton, clan_InviteButton, no_clans, no_invites, clan_inviteWindow,
                 clan_bonusWindow, ClanChatWindow, YESNO_DIALOG, searchValue, clanUserScroller, clanScroller,
                 clan_InviteScrollerController, Show_clanInfo, join_Clan, searchClanWithName, Leave_Clan,
                 cancel_invite, show_invites, close_invites, accept_invite, decline_invite, kick_clanUser,
                 kick_userYES, kick_userNO, show_bonus, close_bonus, openClose_clandesc);

} // namespace client
