/*
 * Counts what players do. Each deed is matched by name against the members of `UserStatistik`, so
 * a new public member there is counted without a change here.
 */
#include "server/core/call.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace server {
namespace {

/// The counter that a deed raises; most are named like the captured kind or the skill.
std::string counter_of(const Deed& deed) {
    static const std::map<std::string, std::string> odd_names{
        {"pawns", "pawn"}, {"bishops", "bishop"}, {"thunderforce", "thunderfore"}, {"castle", "rochade"}};
    // Captures and skills are told apart by their detail: a capture of "pawns" raises `pawn`.
    const std::string& name = deed.what == "capture" || deed.what == "skill" ? deed.detail : deed.what;
    return odd_names.contains(name) ? odd_names.at(name) : name;
}

void count_deed(Call&, Account& account, const Deed& deed) {
    using Counters = boost::describe::describe_members<protocol::UserStatistik, boost::describe::mod_public>;
    const std::string name = counter_of(deed);
    // A deed that matches no counter is dropped silently.
    boost::mp11::mp_for_each<Counters>([&](auto counter) {
        if (name == counter.name) {
            account.statistics.*counter.pointer += deed.count;
        }
    });
}

} // namespace

void add_statistics(Features& features) {
    features.deed.add(count_deed);
    features.hub_status.add([](Call& call) { call.reply.user_statistik = call.account().statistics; });
}

} // namespace server
