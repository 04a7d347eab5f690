#pragma once

#include "protocol/json.h"
#include "protocol/reply.h"
#include "server/account/account.h"
#include "server/core/features.h"
#include "server/core/refusal.h"
#include "server/storage/store.h"
#include "tables/tables.h"

#include <any>
#include <chrono>
#include <memory>
#include <random>
#include <typeindex>

namespace server {

struct World;

/// What a request brings along.
struct CallInput {
    /// The path's segments by the names of their placeholders.
    std::map<std::string, std::string, std::less<>> arguments;
    std::string body;
    /// The address under which this player reaches the server, without a closing "/".
    std::string base_url;
    /// A long poll has waited its full time and must now be answered.
    bool wait_is_over = false;
};

/// What a long poll waits for.
struct Wait {
    std::string topic;
    std::chrono::milliseconds limit;
};

/// One request while it is carried out. It is one transaction and has the server's state to itself: the
/// accounts that it changes are saved when the handler returns, and nothing is when the handler throws.
class Call {
public:
    Call(World& world, CallInput call_input);
    ~Call();

    const CallInput input;
    const tables::Tables& tables;
    const Features& features;
    Store& store;
    std::mt19937_64& random;
    support::UtcTime now;

    /// The handler fills its sections; `Authentication` and `userdata` follow by themselves.
    protocol::Data reply;
    /// When set, it is sent in place of the reply.
    std::optional<HttpResponse> raw_reply;

    /// A placeholder's value, named without braces. These three refuse what is missing or malformed.
    const std::string& text(std::string_view placeholder) const;
    int number(std::string_view placeholder) const;
    template <class Body>
    Body body() const {
        std::optional<Body> parsed = protocol::from_json<Body>(input.body);
        require(parsed, refusal::bad_request);
        return std::move(*parsed);
    }

    /// The caller's account.
    Account& account() { return account_of(user_id_); }
    /// Any account, with its refills brought up to date. Refuses an unknown id.
    Account& account_of(int user_id);

    /// 0 until someone is signed in.
    int user_id() const { return user_id_; }
    /// Makes this the caller's account. Refuses a locked one.
    void sign_in(int user_id);

    /// Tells tasks and statistics what a player has done.
    void happened(Account& account, const Deed& deed) { features.deed(*this, account, deed); }

    /// State that a feature keeps for as long as the server runs, such as a queue. It is not rolled back.
    template <class State>
    State& memory() {
        std::any& slot = memory_slot(typeid(State));
        return slot.has_value() ? std::any_cast<State&>(slot) : slot.emplace<State>();
    }

    /// Lets other requests run during slow `work`, which must not touch this call. Changes made so far are
    /// dropped, references to accounts become invalid, and what was read may have changed.
    void outside_transaction(const std::function<void()>& work);

    /// Makes this a long poll: no reply is sent yet. The handler runs afresh when another call wakes the
    /// topic, or with `input.wait_is_over` when the limit has passed.
    void wait_for(std::string topic, std::chrono::milliseconds limit) { wait_ = {std::move(topic), limit}; }
    /// Runs the polls that wait for the topic again, once this call is committed.
    void wake(std::string topic) { woken_.push_back(std::move(topic)); }

    // For the dispatcher.
    const std::optional<Wait>& wait() const { return wait_; }
    const std::vector<std::string>& woken() const { return woken_; }
    void commit();

private:
    struct Transaction;
    struct LoadedAccount {
        Account account;
        std::string stored_document;
    };

    std::any& memory_slot(std::type_index type);

    World& world_;
    std::unique_ptr<Transaction> transaction_;
    std::map<int, LoadedAccount> accounts_;
    int user_id_ = 0;
    std::optional<Wait> wait_;
    std::vector<std::string> woken_;
};

} // namespace server
