#include "server/core/dispatcher.h"

#include "server/account/userdata.h"
#include "server/core/world.h"
#include "server/http/http_server.h"
#include "server/http/path.h"
#include "support/log.h"
#include "support/text.h"

#include <fmt/format.h>

namespace server {
namespace {

std::string envelope(protocol::Data data, support::UtcTime now) {
    const std::string version = support::game_version();
    return protocol::to_json(
        protocol::RootObject{std::move(data), {support::format_date_time(now), version, version}});
}

/// Pairs the segments with the route's placeholders, and refuses a path or method that does not fit the
/// route.
auto arguments_of(const Route& route, const HttpRequest& request, const std::vector<std::string>& segments) {
    std::vector<std::string> pattern = support::split(route.endpoint.pattern.substr(1), '/');
    if (!route.optional_segment.empty() && segments.size() > pattern.size()) {
        pattern.push_back("{" + route.optional_segment + "}");
    }
    require(segments.size() == pattern.size(), refusal::bad_request);
    require(request.method == (route.endpoint.method == protocol::Method::Post ? "POST" : "GET"),
            refusal::bad_request);

    decltype(CallInput::arguments) arguments;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index].starts_with('{')) {
            arguments[pattern[index].substr(1, pattern[index].size() - 2)] = segments[index];
        }
    }
    return arguments;
}

/// What tells a repeat from a new request; empty without an idempotency key. A key counts only for its own
/// account or, before there is one, its own path, so that nobody can fetch another's reply.
std::string repeat_mark(const Call& call, const HttpRequest& request) {
    if (request.idempotency_key.empty()) {
        return {};
    }
    return (call.user_id() != 0 ? std::to_string(call.user_id()) : request.target) + " " +
           request.idempotency_key;
}

} // namespace

Dispatcher::Dispatcher(World& world, HttpServer& http)
    : world_(world), http_(http), replies_(world.database) {}

void Dispatcher::handle(HttpRequest request, Responder respond) {
    const Features& features = world_.features;
    if (std::optional<std::vector<std::string>> segments = path_segments(request.target)) {
        const auto page = features.pages.find(fmt::format("/{}", fmt::join(*segments, "/")));
        if (page != features.pages.end() && request.method == "GET") {
            respond(page->second(base_url(request)));
            return;
        }
        if (const auto route = features.routes.find(segments->front()); route != features.routes.end()) {
            run(std::make_shared<Exchange>(route->second, std::move(request), std::move(*segments),
                                           std::move(respond)),
                false);
            return;
        }
    }
    respond(plain_text(404, "There is nothing at this address.\n"));
}

void Dispatcher::run(const Waiting& exchange, bool wait_is_over) {
    const Route& route = exchange->route;
    std::optional<HttpResponse> response;
    try {
        response = carry_out(exchange, wait_is_over);
    } catch (const Refusal& refusal) {
        support::log::debug("{} {}", route.endpoint.name(), refusal.what());
        response = refused(route, refusal);
    } catch (const std::exception& error) {
        // Only the endpoint's name is logged: the path holds the API key.
        support::log::error("{} failed: {}", route.endpoint.name(), error.what());
        response = refused(route, Refusal(refusal::server_fault));
    }
    if (response) {
        exchange->respond(std::move(*response));
    }
}

std::optional<HttpResponse> Dispatcher::carry_out(const Waiting& exchange, bool wait_is_over) {
    const auto& [route, request, segments, respond] = *exchange;
    Call call(world_,
              {arguments_of(route, request, segments), request.body, base_url(request), wait_is_over});
    admit(call);

    const std::string mark = repeat_mark(call, request);
    const auto earlier_reply = [&]() -> std::optional<HttpResponse> {
        std::optional<std::string> body = mark.empty() ? std::nullopt : replies_.find(mark);
        return body ? std::optional(HttpResponse{.body = std::move(*body)}) : std::nullopt;
    };
    if (auto repeated = earlier_reply()) {
        return repeated;
    }
    try {
        route.handler(call);
    } catch (const Refusal&) {
        // A retry may have overtaken this request while it was outside its transaction.
        if (auto repeated = earlier_reply()) {
            return repeated;
        }
        throw;
    }

    if (call.wait() && !wait_is_over) {
        commit(call);
        park(exchange, *call.wait());
        return std::nullopt;
    }
    if (call.raw_reply) {
        commit(call);
        return std::move(call.raw_reply);
    }
    call.reply.Authentication = protocol::accepted;
    if (call.user_id() != 0) {
        fill_userdata(call);
    }
    const std::string issued_key = call.reply.userdata.user_key;
    HttpResponse response{.body = envelope(std::move(call.reply), call.now)};
    if (!mark.empty()) {
        replies_.add(mark, call.user_id(), response.body, issued_key);
    }
    commit(call);
    return response;
}

void Dispatcher::admit(Call& call) const {
    if (world_.options.maintenance) {
        throw Refusal(refusal::maintenance, protocol::in_maintenance);
    }
    if (call.input.arguments.contains("API_KEY")) {
        const std::optional<int> user_id = support::parse_int(call.text("USER_ID"));
        require(user_id && call.store.is_key_of(*user_id, call.text("API_KEY")), refusal::not_signed_in);
        call.sign_in(*user_id);
    }
}

void Dispatcher::commit(Call& call) {
    call.commit();
    for (const std::string& topic : call.woken()) {
        if (const auto waiting = waiting_by_topic_.extract(topic)) {
            for (const auto& [ticket, exchange] : waiting.mapped()) {
                http_.run_after({}, [this, exchange = exchange] { run(exchange, false); });
            }
        }
    }
}

void Dispatcher::park(const Waiting& exchange, const Wait& wait) {
    const std::uint64_t ticket = ++last_ticket_;
    waiting_by_topic_[wait.topic].emplace(ticket, exchange);
    http_.run_after(wait.limit, [this, topic = wait.topic, ticket] {
        std::unique_lock lock(world_.mutex);
        const auto waiting = waiting_by_topic_.find(topic);
        if (waiting == waiting_by_topic_.end()) {
            return;
        }
        const auto overdue = waiting->second.extract(ticket);
        if (waiting->second.empty()) {
            waiting_by_topic_.erase(waiting);
        }
        lock.unlock();
        if (overdue) {
            run(overdue.mapped(), true);
        }
    });
}

HttpResponse Dispatcher::refused(const Route& route, const Refusal& refusal) const {
    const std::string& english = world_.tables.language.text(refusal.text_id(), "en");
    if (english.empty()) {
        support::log::error("the refusal {} has no text", refusal.text_id());
    }
    if (route.is_download) {
        return plain_text(refusal.text_id() == refusal::maintenance ? 503 : 403, english + "\n");
    }
    protocol::Data data{.Authentication = "refused",
                        .error = {refusal.info().empty() ? english : refusal.info(), refusal.text_id()}};
    return {.body = envelope(std::move(data), world_.options.clock())};
}

std::string Dispatcher::base_url(const HttpRequest& request) const {
    const Options& options = world_.options;
    if (!options.public_url.empty()) {
        return options.public_url.substr(0, options.public_url.find_last_not_of('/') + 1);
    }
    return "http://" +
           (request.host.empty() ? fmt::format("{}:{}", options.host, http_.port()) : request.host);
}

} // namespace server
