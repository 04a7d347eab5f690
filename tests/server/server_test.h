#pragma once

#include "server/core/call.h"
#include "testing/server/api_client.h"

#include <gmock/gmock.h>

#include <atomic>

namespace server {

using namespace std::chrono_literals;
using ::testing::ApiClient;

/// `EXPECT_THAT(player.ask(...), Accepted())`
MATCHER(Accepted, "is accepted") {
    *result_listener << "refused with " << arg.error.id << ", " << arg.error.info;
    return arg.Authentication == protocol::accepted;
}

MATCHER_P(Refused, text_id, "is refused with text " + std::to_string(text_id)) {
    *result_listener << arg.Authentication << " with " << arg.error.id << ", " << arg.error.info;
    return arg.Authentication != protocol::accepted && arg.error.id == text_id && !arg.error.info.empty();
}

/// A seeded server in memory with the real content, a clock that stands still, and one new player. Any error
/// that the server logs fails the test.
class ServerTest : public ::testing::Test {
protected:
    explicit ServerTest(Options options = {});
    ~ServerTest() override;

    static const tables::Tables& content();

    support::UtcTime now() const { return now_; }
    void pass(std::chrono::seconds time) { now_ = now() + time; }

    /// A further player with a new account.
    ApiClient join(const std::string& name) { return ApiClient(server.url(), server.create_account(name)); }

    Account account() { return server.account(player.credentials.user_id); }
    void edit(const std::function<void(Account&)>& change) {
        server.edit_account(player.credentials.user_id, change);
    }
    protocol::Data profile() { return player.ask(ApiLinks::GetUserProfil); }

    /// Expects that `request` is refused with that text and leaves the player's account as it was.
    void expect_refusal(int text_id, const std::function<protocol::Data()>& request);

    /// Gives the player cards with which autoplay wins the first missions.
    void strengthen();

private:
    std::atomic<support::UtcTime> now_;

protected:
    Server server;
    ApiClient player = join("Marlowe");
};

} // namespace server

namespace protocol {

/// Keeps a failed expectation from printing thousands of raw bytes.
inline void PrintTo(const Data& data, std::ostream* out) {
    *out << "a reply (" << data.Authentication << ")";
}

} // namespace protocol
