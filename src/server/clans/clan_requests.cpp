#include "protocol/request_bodies.h"
#include "server/account/belongings.h"
#include "server/account/new_account.h"
#include "server/clans/clan.h"
#include "server/clans/clan_names.h"
#include "support/crypto.h"
#include "support/text.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

constexpr int unknown_clan = 3410;
constexpr int not_a_member = 3411;
constexpr int not_the_leader = 3412;
constexpr int second_clan = 3413;
constexpr int clan_is_closed = 3414;
constexpr int clan_is_full = 3415;
constexpr int members_remain = 3416;
constexpr int bad_name = 3417;
constexpr int name_taken = 3418;
constexpr int bad_description = 3419;
constexpr int no_such_request = 3420;
constexpr int cannot_remove = 3421;

constexpr std::size_t most_listed = 50;

std::string from_base64(const std::string& text) {
    std::optional<std::string> plain = support::base64_decode(text);
    require(plain, refusal::bad_request);
    return std::move(*plain);
}

Clan own_clan(Call& call, int id) {
    std::optional<Clan> clan = find_clan(call, id);
    require(clan && id == call.account().clan, not_a_member);
    return std::move(*clan);
}

Clan led_clan(Call& call, int id) {
    Clan clan = own_clan(call, id);
    require(clan.leader == call.user_id(), not_the_leader);
    return clan;
}

void require_clanless(const Account& account) {
    require(account.clan == 0 && account.clan_request == 0, second_clan);
}

void admit(Call& call, Clan& clan, Account& account) {
    require(!clan.is_full(), clan_is_full);
    clan.members.push_back({account.id, call.now});
    account.clan = clan.id;
}

bool expel(Clan& clan, int user_id) {
    return std::erase_if(clan.members, [&](const ClanMember& member) { return member.id == user_id; }) > 0;
}

void save_and_list(Call& call, const Clan& clan) {
    save_clan(call, clan);
    list_people(call, clan);
}

/// The largest clans first.
void offer_clans(Call& call, const std::function<bool(const Clan&)>& wanted) {
    std::vector<Clan> clans = all_clans(call);
    std::erase_if(clans, std::not_fn(wanted));
    std::ranges::stable_sort(clans, std::greater{}, [](const Clan& clan) { return clan.members.size(); });
    clans.resize(std::min(clans.size(), most_listed));
    for (const Clan& clan : clans) {
        call.reply.clans_prefered.push_back({support::base64_encode(clan.name), std::to_string(clan.id),
                                             std::to_string(clan.members.size()),
                                             std::to_string(clan.planet)});
    }
}

void show_clans(Call& call) {
    offer_clans(call, [](const Clan& clan) { return clan.status != rules::clan_closed && !clan.is_full(); });
}

void search_clans(Call& call) {
    const std::string text = clan_name_key(from_base64(call.text("ClanName")));
    offer_clans(call, [&](const Clan& clan) {
        return text == rules::any_clan_name || clan_name_key(clan.name).find(text) != std::string::npos;
    });
}

void take_details(Clan& clan, const protocol::ClanBody& body) {
    clan.description = from_base64(body.clan_Desc);
    clan.planet = body.clan_Icon;
    clan.status = body.clan_Status;
    require(is_fit_text(clan.description, 1, rules::longest_clan_description), bad_description);
    require(clan.planet >= 1 && clan.planet <= rules::clan_planets, refusal::bad_request);
    require(clan.status >= rules::clan_open && clan.status <= rules::clan_closed, refusal::bad_request);
}

void create_clan(Call& call) {
    Account& account = call.account();
    require_clanless(account);
    const auto body = call.body<protocol::ClanBody>();
    Clan clan{.name = std::string(support::trim(from_base64(body.clan_name))), .leader = account.id};
    require(is_fit_text(clan.name, 1, rules::longest_clan_name), bad_name);
    for (const Clan& other : all_clans(call)) {
        require(clan_name_key(other.name) != clan_name_key(clan.name), name_taken);
    }
    take_details(clan, body);
    pay(account.diamonds, rules::clan_price, refusal::not_enough_diamonds);
    found_clan(call, clan);
    admit(call, clan, account);
    save_and_list(call, clan);
}

void edit_clan(Call& call) {
    Clan clan = led_clan(call, call.number("ClanId"));
    take_details(clan, call.body<protocol::ClanBody>());
    save_and_list(call, clan);
}

void join_clan(Call& call) {
    Account& account = call.account();
    require_clanless(account);
    std::optional<Clan> clan = find_clan(call, call.number("ClanId"));
    require(clan, unknown_clan);
    require(clan->status != rules::clan_closed, clan_is_closed);
    if (clan->status == rules::clan_open) {
        admit(call, *clan, account);
        save_and_list(call, *clan);
    } else {
        require(!clan->is_full(), clan_is_full);
        clan->applicants.push_back(account.id);
        account.clan_request = clan->id;
        save_clan(call, *clan);
    }
}

/// Accepted also when the leader has answered meanwhile; the reply then tells the outcome.
void withdraw_request(Call& call) {
    if (std::optional<Clan> clan = find_clan(call, std::exchange(call.account().clan_request, 0))) {
        std::erase(clan->applicants, call.user_id());
        save_clan(call, *clan);
    }
}

void answer_request(Call& call) {
    Clan clan = led_clan(call, call.number("ClanId"));
    require(std::erase(clan.applicants, call.number("InviteUser")) > 0, no_such_request);
    Account& applicant = call.account_of(call.number("InviteUser"));
    applicant.clan_request = 0;
    if (call.number("Status") == 1) {
        admit(call, clan, applicant);
    }
    save_and_list(call, clan);
}

void remove_member(Call& call) {
    Clan clan = led_clan(call, call.account().clan);
    const int member = call.number("KickId");
    require(member != clan.leader && expel(clan, member), cannot_remove);
    call.account_of(member).clan = 0;
    save_and_list(call, clan);
}

void leave_clan(Call& call) {
    Clan clan = own_clan(call, call.account().clan);
    call.account().clan = 0;
    expel(clan, call.user_id());
    if (clan.leader == call.user_id()) {
        require(clan.members.empty(), members_remain);
        dissolve_clan(call, clan);
    } else {
        save_clan(call, clan);
    }
}

} // namespace

void add_clan_requests(Features& features) {
    features.on(ApiLinks::GetclanData,
                [](Call& call) { list_people(call, own_clan(call, call.number("CLAN_ID"))); });
    features.on(ApiLinks::GetClanInvites,
                [](Call& call) { list_people(call, led_clan(call, call.number("ClanId"))); });
    features.on(ApiLinks::GetpossibleClans, show_clans);
    features.on(ApiLinks::SearchClan, search_clans);
    features.on(ApiLinks::CreateClan, create_clan);
    features.on(ApiLinks::EditClan, edit_clan);
    features.on(ApiLinks::JoinClan, join_clan);
    features.on(ApiLinks::StopInviteStatus, withdraw_request);
    features.on(ApiLinks::ConfirmInviteStatus, answer_request);
    features.on(ApiLinks::KickPlayer, remove_member);
    features.on(ApiLinks::LeaveClan, leave_clan);
}

} // namespace server
