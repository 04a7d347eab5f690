/*
 * Registers the endpoints for creating a player, loading the profile and showing the hub's
 * markers. The profile's content comes entirely from hooks that other features add, and the hub
 * status runs such hooks after its own two markers.
 */
#include "server/account/new_account.h"
#include "server/core/call.h"
#include "server/options.h"
#include "support/crypto.h"

#include <algorithm>

namespace server {
namespace {

constexpr int not_from_the_game = 3022;

void create_player(Call& call, const std::string& salt) {
    const std::string& name = call.text("USER_NAME");
    // The hash is checked before the account is opened, so a wrong one creates nothing.
    require(support::equal_in_constant_time(call.text("HASH"), protocol::account_hash(name, salt)),
            not_from_the_game);
    call.reply.userdata.user_key = call.store.issue_key(open_account(call, name).id);
}

void hub_status(Call& call) {
    const Account& account = call.account();
    const auto now = static_cast<double>(call.now.time_since_epoch().count());
    call.reply.activities.activities_fusion = std::ranges::any_of(
        account.fusions, [&](const protocol::Task& fusion) { return fusion.task_end <= now; });
    // One unchecked message sets the marker; an empty inbox leaves it off.
    call.reply.activities.activities_messages =
        !std::ranges::all_of(account.inbox, &protocol::Presents::check);
    call.features.hub_status(call);
}

} // namespace

void add_profile(Features& features, const Options& options) {
    // The salt is copied into the handler, which may outlive the options.
    features.on(ApiLinks::CreateUser,
                [salt = options.account_salt](Call& call) { create_player(call, salt); });
    features.on(ApiLinks::GetUserProfil, [](Call& call) { call.features.profile(call); });
    features.on(ApiLinks::GetHomescreenNewsInfo, hub_status);
}

} // namespace server
