#include <gmock/gmock.h>

#include "journeys/harness/player.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "support/crypto.h"
#include "testing/server/api_client.h"

using namespace journey;
using ::testing::ApiClient;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

std::string last_path(const Player& player, const std::string& endpoint) {
    for (auto sent = player.requests().rbegin(); sent != player.requests().rend(); ++sent) {
        if (sent->endpoint == endpoint) {
            return sent->request.url;
        }
    }
    return "";
}

} // namespace

// Every request of every journey is held to its operation's path by the test network; these show the texts
// that need care, from the field that the player types into to the segment that the server reads.
TEST(Paths, AClanSearchSendsItsBase64AsASegmentCarriesItAndTheServerReadsItBack) {
    Player player;
    const server::Credentials leader = player.server.create_account("Viola");
    ApiClient viola(player.server.url(), leader);
    const protocol::ClanBody clan{support::base64_encode("Ölfeld"), support::base64_encode("Dawn."), 3, 1};
    viola.ask(ApiLinks::CreateClan, {}, protocol::to_json(clan));
    player.start_at("Clan");
    const struct {
        const char* typed;
        const char* segment;
        int found;
    } cases[] = {
        {"Ölfeld", "/w5ZsZmVsZA==", 1}, // the padding as it stands
        {"~~~???", "/fn5+Pz8%2F", 0},   // "+" as it stands, "/" escaped within the segment
        {"", "/c3RyaW5nLmVtcHR5", -1},  // an empty field searches for "string.empty"
    };
    for (const auto& [typed, segment, found] : cases) {
        SCOPED_TRACE(typed);
        player.type("searchValue", typed);
        player.tap("btn_search");
        player.wait(0.3f);
        EXPECT_THAT(last_path(player, "searchClan"),
                    EndsWith("/searchClan/" + std::to_string(player.credentials.user_id) + "/" +
                             player.credentials.api_key + segment));
        if (found >= 0) {
            EXPECT_EQ(player.wait_for("clanScroller").get<RecyclingList>().count(), found);
        }
    }
}

TEST(Paths, ANameWithLettersPastAsciiAPlusAndASlashIsOneSegmentAndArrivesWhole) {
    Player player;
    player.launch();
    player.tap("CompanyLogo");
    player.wait_for("CompanyLogoQuorvel", 1);
    player.type("InputField_PlayerName", "Ár+t/Zoë");
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    player.tap("btn_create");
    player.wait_for("DownloadSize");
    EXPECT_THAT(last_path(player, "createPlayer"), HasSubstr("/createPlayer/%C3%81r+t%2FZo%C3%AB/"));
    player.tap("btn_needed");
    player.wait_for("StartPANEL");
    EXPECT_EQ(user().Nickname, "Ár+t/Zoë");
}
