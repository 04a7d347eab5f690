#include "server/clans/clan.h"

#include "protocol/json_codec.h"
#include "server/account/belongings.h"
#include "support/crypto.h"

#include <algorithm>

namespace server {
namespace {

/// Activity is noted this coarsely, so that not every request writes to the clan.
constexpr std::chrono::minutes activity_step{1};

protocol::ClanData person(const Account& account, std::string last_active = {}) {
    return {.user_id = std::to_string(account.id),
            .user_nickname = support::base64_encode(account.name),
            .user_lvl = std::to_string(account.level),
            .user_profil = std::to_string(account.avatar),
            .user_activity_time = std::move(last_active)};
}

/// A member's last activity, which for the caller is this very request.
support::UtcTime last_active(const Call& call, const ClanMember& member) {
    return member.id == call.user_id() ? call.now : member.last_active;
}

void note_activity(Call& call, Clan& clan) {
    const auto member = std::ranges::find(clan.members, call.user_id(), &ClanMember::id);
    if (member != clan.members.end() && call.now - member->last_active >= activity_step) {
        member->last_active = call.now;
        save_clan(call, clan);
    }
}

/// Every reply describes the clan, since a request to join may be granted at any moment.
void describe_membership(Call& call) {
    protocol::Userdata& user = call.reply.userdata;
    if (std::optional<Clan> clan = find_clan(call, call.account().clan)) {
        note_activity(call, *clan);
        user.clan_id = clan->id;
        user.clan_name = support::base64_encode(clan->name);
        protocol::ClanInfo& info = call.reply.clan;
        info.clan_lead = std::to_string(clan->leader);
        info.clan_icon = clan->planet;
        info.clan_desc = support::base64_encode(clan->description);
        info.clan_status = std::to_string(clan->status);
    } else if (const std::optional<Clan> asked = find_clan(call, call.account().clan_request)) {
        user.user_clan_invite = asked->id;
        user.user_clan_invite_name = support::base64_encode(asked->name);
    }
}

void add_activity_bonus(Call& call, const Account& account, RewardList& rewards) {
    if (const std::optional<Clan> clan = find_clan(call, account.clan)) {
        const auto active = std::ranges::count_if(clan->members, [&](const ClanMember& member) {
            return call.now - last_active(call, member) < rules::clan_activity_span;
        });
        raise_rewards(rewards, protocol::reward_kind::coin,
                      rules::clan_bonus_tier(static_cast<int>(active)) * rules::gold_per_clan_tier);
    }
}

} // namespace

std::optional<Clan> find_clan(Call& call, int id) {
    return id == 0 ? std::nullopt : call.store.find<Clan>(id);
}

std::vector<Clan> all_clans(Call& call) {
    return call.store.all<Clan>();
}

void save_clan(Call& call, const Clan& clan) {
    call.store.save(clan.id, clan);
}

void found_clan(Call& call, Clan& clan) {
    clan.id = call.store.new_id<Clan>();
    save_clan(call, clan);
}

void dissolve_clan(Call& call, const Clan& clan) {
    for (const int applicant : clan.applicants) {
        call.account_of(applicant).clan_request = 0;
    }
    call.store.erase<Clan>(clan.id);
}

void list_people(Call& call, const Clan& clan) {
    for (const ClanMember& member : clan.members) {
        call.reply.clan.clan_user.push_back(
            person(call.account_of(member.id), support::format_date_time(last_active(call, member))));
    }
    if (call.user_id() == clan.leader) {
        for (const int applicant : clan.applicants) {
            call.reply.clan.clan_invite_users.push_back(person(call.account_of(applicant)));
        }
    }
}

void add_clan_membership(Features& features) {
    features.userdata.add(describe_membership);
    features.battle_rewards.add(add_activity_bonus);
}

} // namespace server
