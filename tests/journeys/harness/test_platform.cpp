/*
 * Makes file writes of this process fail on demand, and stands between the game and the real HTTP
 * client. A request is noted, redirected if it is to be refused, and sent on. Its response is
 * changed as it arrives and then queued, and pump hands the queue to the game except for held
 * endpoints. Spoiling, editing, losing and refusing all share one table with one entry per
 * endpoint.
 */
#include "journeys/harness/test_platform.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include <gtest/gtest.h>

#include "journeys/harness/path_check.h"
#include "protocol/json.h"
#include "support/text.h"

namespace journey {

FullDisk::FullDisk(TestDevice& device, bool admitted) : device_(device), storage_mb_(device.storage_mb) {
    if (admitted) {
        device.storage_mb = 0;
    }
    // A write past the limit then fails with an error in place of the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to zero; with the hard limit left open, the destructor can raise
    // it again.
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &any);
    device_.storage_mb = storage_mb_;
}

platform::HttpHandle TestNetwork::send(platform::HttpRequest request, Callback on_done) {
    const std::vector<std::string> segments = support::split(request.url, '/');
    const std::string endpoint = segments.size() > 3 ? segments[3] : "";
    if (const std::optional<std::string> fault = path_fault(request.url)) {
        ADD_FAILURE() << "A request the server would not take as its operation is written: " << *fault;
    }
    // Noted before a refusal rewrites the address, so `sent` and `count` show what the game asked
    // for.
    sent.push_back({endpoint, request});
    // Erasing the entry makes a refusal serve a single request.
    if (refused_.erase(endpoint) > 0) {
        // Only the form of a refusal is wanted of the server.
        request.url = segments[0] + "//" + segments[2] + "/getUserProfil/0/0";
        request.body.reset();
    }
    // The callback needs the handle that send has yet to return, so both share a cell that is
    // filled afterwards.
    const auto handle = std::make_shared<std::weak_ptr<const platform::HttpProgress>>();
    platform::HttpHandle real = real_->send(std::move(request), [=, this](platform::HttpResponse response) {
        if (auto& [times, change] = spoilers_[endpoint]; times > 0) {
            --times;
            change(response);
        }
        arrived_.push_back(
            {endpoint, *handle, [on_done, response = std::move(response)] { on_done(response); }});
    });
    *handle = real;
    return real;
}

void TestNetwork::pump() {
    real_->pump();
    // The queue is emptied first, so whatever arrives during a delivery waits for the next pump.
    for (Held& reply : std::exchange(arrived_, {})) {
        if (held_endpoints_.contains(reply.endpoint)) {
            // A reply whose handle has expired is dropped, as nobody waits for it any more.
            arrived_.push_back(std::move(reply));
        } else if (!reply.handle.expired()) {
            reply.deliver();
        }
    }
}

void TestNetwork::spoil(const std::string& endpoint, std::function<void(platform::HttpResponse&)> change,
                        int times) {
    // Replaces an earlier change of the same endpoint; changes do not add up.
    spoilers_[endpoint] = {times, std::move(change)};
}

void TestNetwork::edit_reply(const std::string& endpoint, std::function<void(protocol::RootObject&)> edit,
                             int times) {
    const auto change = [edit](platform::HttpResponse& response) {
        // Another request of the endpoint, such as a download, may have been answered first.
        std::optional<protocol::RootObject> root = protocol::from_json<protocol::RootObject>(response.body);
        // A body that does not parse passes unchanged, yet uses up one of the `times`.
        if (root) {
            edit(*root);
            response.body = protocol::to_json(*root);
        }
    };
    spoil(endpoint, change, times);
}

void TestNetwork::lose_reply(const std::string& endpoint, int times) {
    spoil(
        endpoint, [](platform::HttpResponse& response) { response = {.error = "connection lost"}; }, times);
}

void TestNetwork::refuse(const std::string& endpoint, int text_id) {
    refused_.insert(endpoint);
    edit_reply(endpoint, [text_id](protocol::RootObject& root) { root.data.error.id = text_id; });
}

int TestNetwork::count(const std::string& endpoint) const {
    return static_cast<int>(std::ranges::count(sent, endpoint, &Sent::endpoint));
}

} // namespace journey
