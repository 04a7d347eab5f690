/*
 * Ties the HTTP server, the shared world and the dispatcher into one object and offers direct
 * access to accounts beside the network. Requests go from the HTTP server to the dispatcher, while
 * the account methods build a `Call` of their own. `edit_account` and `run_as` finish through the
 * dispatcher's commit.
 */
#include "server/server.h"

#include "server/account/new_account.h"
#include "server/core/call.h"
#include "server/core/dispatcher.h"
#include "server/core/world.h"
#include "server/http/http_server.h"

#include <fmt/core.h>

namespace server {

struct Server::Parts {
    // The HTTP server goes last: the dispatcher's waiting requests hold its connections.
    HttpServer http;
    World world;
    Dispatcher dispatcher{world, http};

    // Members are initialised in the order they are declared, so `http` reads host and port before
    // `world` moves the options away.
    explicit Parts(Options options) : http(options.host, options.port), world(std::move(options)) {
        http.serve([this](HttpRequest request, Responder respond) {
            dispatcher.handle(std::move(request), std::move(respond));
        });
    }

    // The handler uses the dispatcher, which is destroyed first, so serving has to end before
    // that.
    ~Parts() { http.stop(); }
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() = default;

std::string Server::url() const {
    const std::string& host = parts_->world.options.host;
    const bool is_ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", is_ipv6 ? "[" + host + "]" : host, port());
}

int Server::port() const {
    return parts_->http.port();
}

void Server::set_maintenance(bool on) {
    const std::scoped_lock lock(parts_->world.mutex);
    parts_->world.options.maintenance = on;
}

void Server::set_locked(int user_id, bool locked) {
    const std::scoped_lock lock(parts_->world.mutex);
    if (locked) {
        parts_->world.options.locked.insert(user_id);
    } else {
        parts_->world.options.locked.erase(user_id);
    }
}

// The account and its key are committed together.
Credentials Server::create_account(const std::string& name) {
    Call call(parts_->world, {.base_url = url()});
    const int id = open_account(call, name).id;
    Credentials credentials{id, call.store.issue_key(id)};
    call.commit();
    return credentials;
}

Account Server::account(int user_id) {
    Call call(parts_->world, {.base_url = url()});
    return call.account_of(user_id);
}

void Server::edit_account(int user_id, const std::function<void(Account&)>& edit) {
    run_as(user_id, [&](Call& call) { edit(call.account()); });
}

// An exception from `work` skips the commit.
void Server::run_as(int user_id, const std::function<void(Call&)>& work) {
    Call call(parts_->world, {.base_url = url()});
    call.sign_in(user_id);
    work(call);
    parts_->dispatcher.commit(call);
}

} // namespace server
