#pragma once

#include "rules/clans.h"
#include "server/core/call.h"

namespace server {

/// One player in a clan.
struct ClanMember {
    int id = 0;
    support::UtcTime last_active;
};
BOOST_DESCRIBE_STRUCT(ClanMember, (), (id, last_active))

/// A stored clan. Its members and applicants point back to it with `Account::clan` and `clan_request`.
struct Clan {
    static constexpr const char* document_kind = "clan";

    int id = 0;
    std::string name;
    std::string description;
    int planet = 0;
    int status = rules::clan_open;
    int leader = 0;
    /// In the order of joining, and so the leader first.
    std::vector<ClanMember> members;
    std::vector<int> applicants;

    bool is_full() const { return std::ssize(members) >= rules::clan_capacity; }
};
BOOST_DESCRIBE_STRUCT(Clan, (), (id, name, description, planet, status, leader, members, applicants))

std::optional<Clan> find_clan(Call& call, int id);
std::vector<Clan> all_clans(Call& call);
void save_clan(Call& call, const Clan& clan);
/// Gives the clan its id.
void found_clan(Call& call, Clan& clan);
/// Also releases those who had asked to join.
void dissolve_clan(Call& call, const Clan& clan);

/// Lists the members in the reply, and for the leader the applicants too.
void list_people(Call& call, const Clan& clan);

} // namespace server
