#pragma once

#include "protocol/api_links.h"
#include "protocol/rewards.h"
#include "server/http/message.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tables {
struct Tables;
}

namespace server {

class Call;
struct Account;
struct Army;
struct BattleOutcome;
struct Options;

using protocol::ApiLinks;
using Handler = std::function<void(Call&)>;
using RewardList = std::vector<protocol::Reward>;

/// An endpoint and what answers it. A template with "{API_KEY}" is answered only for its signed-in user.
struct Route {
    protocol::Endpoint endpoint;
    Handler handler;
    /// Names one more segment that may follow those of the template.
    std::string optional_segment;
    /// A download's refusal is an HTTP error, since its body would be taken for the file.
    bool is_download = false;
};

/// A point at which any number of features may add something, in the order in which they were registered.
template <class... Arguments>
class Hook {
public:
    void add(std::function<void(Call&, Arguments...)> listener) { listeners_.push_back(std::move(listener)); }

    void operator()(Call& call, Arguments... arguments) const {
        for (const auto& listener : listeners_) {
            listener(call, arguments...);
        }
    }

private:
    std::vector<std::function<void(Call&, Arguments...)>> listeners_;
};

/// Something that a player has done, for whoever counts it. docs/server.md lists those of a battle.
struct Deed {
    std::string what;   ///< "win", "capture", "skill" ...
    std::string detail; ///< "story", "queen", "bomb" ...
    int count = 1;
};

/// The routes, and the points at which features take part in one another's requests.
struct Features {
    Route& on(const protocol::Endpoint& endpoint, Handler handler);

    /// By the first segment of the path.
    std::map<std::string, Route, std::less<>> routes;
    /// Fixed responses by their decoded path, without a closing "/". They are served even in maintenance.
    std::map<std::string, std::function<HttpResponse(const std::string& base_url)>> pages;

    /// An account has just been made and holds its starting cards.
    Hook<Account&> new_account;
    /// The profile is being loaded: the place to grant what is due and to add sections to `call.reply`.
    Hook<> profile;
    /// A hub asks for its "new" marks, `call.reply.activities`.
    Hook<> hub_status;
    /// `call.reply.userdata` has been filled from the account; adds what is kept elsewhere, like a clan's
    /// name.
    Hook<> userdata;
    /// See `Call::happened`.
    Hook<Account&, const Deed&> deed;

    /// A player's army is about to fight the computer: the place for bonuses that hold in every such battle.
    Hook<const Account&, Army&> own_army;
    /// A battle's rewards are about to be granted: the place for bonuses on them.
    Hook<const Account&, RewardList&> battle_rewards;
    /// By `reward_typ`: records the end of a battle against the computer and says what it earned.
    std::map<std::string, std::function<RewardList(Call&, const BattleOutcome&)>> battle_endings;
    /// By the "{TYP}" of `EndMatch`.
    std::map<std::string, Handler> quit_match;
};

/// Everything that the server offers; see feature_list.cpp.
Features all_features(const Options& options, const tables::Tables& tables);

} // namespace server
