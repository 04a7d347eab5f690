#include "server/core/call.h"

#include "protocol/json_codec.h"
#include "server/account/refills.h"
#include "server/core/world.h"
#include "support/text.h"

#include <SQLiteCpp/Transaction.h>

namespace server {

struct Call::Transaction {
    explicit Transaction(World& world) : lock(world.mutex), sql(world.database) {}

    std::scoped_lock<std::mutex> lock;
    SQLite::Transaction sql;
};

Call::Call(World& world, CallInput call_input)
    : input(std::move(call_input)),
      tables(world.tables),
      features(world.features),
      store(world.store),
      random(world.random),
      world_(world),
      transaction_(std::make_unique<Transaction>(world)) {
    now = world.options.clock();
}

Call::~Call() = default;

const std::string& Call::text(std::string_view placeholder) const {
    const auto found = input.arguments.find(placeholder);
    require(found != input.arguments.end(), refusal::bad_request);
    return found->second;
}

int Call::number(std::string_view placeholder) const {
    const std::optional<int> value = support::parse_int(text(placeholder));
    require(value, refusal::bad_request);
    return *value;
}

Account& Call::account_of(int user_id) {
    if (const auto loaded = accounts_.find(user_id); loaded != accounts_.end()) {
        return loaded->second.account;
    }
    std::optional<std::string> document = store.account_document(user_id);
    require(document, refusal::unknown_player);
    Account account = Store::parse_stored<Account>(*document);
    settle_refills(account, tables, now);
    return accounts_.emplace(user_id, LoadedAccount{std::move(account), std::move(*document)})
        .first->second.account;
}

void Call::sign_in(int user_id) {
    if (world_.options.locked.contains(user_id)) {
        throw Refusal(refusal::locked, protocol::account_locked);
    }
    user_id_ = user_id;
}

void Call::outside_transaction(const std::function<void()>& work) {
    accounts_.clear();
    transaction_.reset();
    work();
    transaction_ = std::make_unique<Transaction>(world_);
    now = world_.options.clock();
}

void Call::commit() {
    for (auto& [id, loaded] : accounts_) {
        settle_refills(loaded.account, tables, now);
        const std::string document = protocol::to_json(loaded.account);
        if (document != loaded.stored_document) {
            store.save_account_document(id, document);
        }
    }
    transaction_->sql.commit();
}

std::any& Call::memory_slot(std::type_index type) {
    return world_.memory[type];
}

} // namespace server
