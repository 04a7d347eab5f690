#include "server/core/call.h"
#include "support/crypto.h"

namespace server {
namespace {

constexpr int no_linked_account = 3023;
constexpr int linked_elsewhere = 3024;
constexpr int already_linked = 3025;
constexpr int not_linked = 3026;

/// A sign-in provider through which an account can be found again.
struct Provider {
    protocol::Endpoint check;
    protocol::Endpoint create;
    protocol::Endpoint remove;
    const char* id_placeholder;
    bool has_email;
    std::string Links::*link;
};

constexpr Provider providers[] = {
    {ApiLinks::CheckSync, ApiLinks::CreateSync, ApiLinks::UnSync, "FBID", true, &Links::facebook},
    {ApiLinks::CheckSyncApple, ApiLinks::CreateSyncApple, ApiLinks::UnSyncApple, "APPLE", false,
     &Links::apple},
};

/// Whoever knows the provider's id can restore the account, so only this hash of it is kept.
std::string identity_in(const Call& call, const Provider& provider) {
    const std::string& id = call.text(provider.id_placeholder);
    require(!id.empty(), refusal::bad_request);
    const std::string email = provider.has_email ? call.text("EMAIL") : "";
    return support::sha256_hex(std::string(provider.id_placeholder) + "/" + support::sha256_hex(email) + "/" +
                               id);
}

void set_link(Call& call, const Provider& provider, const std::string& identity, const std::string& email) {
    Links& links = call.account().links;
    links.*provider.link = identity;
    if (provider.has_email) {
        links.email = email;
    }
}

void restore(Call& call, const Provider& provider) {
    const std::optional<int> user_id = call.store.linked_account(identity_in(call, provider));
    require(user_id, no_linked_account);
    call.sign_in(*user_id);
    call.reply.userdata.user_key = call.store.issue_key(*user_id);
}

void link(Call& call, const Provider& provider) {
    const std::string identity = identity_in(call, provider);
    const std::string& current = call.account().links.*provider.link;
    if (current == identity) {
        return;
    }
    require(current.empty(), already_linked);
    require(!call.store.linked_account(identity), linked_elsewhere);
    call.store.link(identity, call.user_id());
    set_link(call, provider, identity, provider.has_email ? call.text("EMAIL") : "");
}

void unlink(Call& call, const Provider& provider) {
    // A device that has just linked sends the provider's id; one that has loaded the profile since, its hash.
    const std::string current = call.account().links.*provider.link;
    require(current == identity_in(call, provider) || current == call.text(provider.id_placeholder),
            not_linked);
    call.store.unlink(current);
    set_link(call, provider, "", "");
}

} // namespace

void add_links(Features& features) {
    for (const Provider& provider : providers) {
        features.on(provider.check, [&provider](Call& call) { restore(call, provider); });
        features.on(provider.create, [&provider](Call& call) { link(call, provider); });
        features.on(provider.remove, [&provider](Call& call) { unlink(call, provider); });
    }
    // Its answer is the links in `userdata`, which every reply carries.
    features.on(ApiLinks::CheckCloudSync, [](Call&) {});
}

} // namespace server
