/*
 * Checks the HTTP layer beneath the game's requests: fixed pages, bundle downloads, error statuses
 * and broken connections. Most tests go through the fixture's client, which builds valid requests.
 * RawConnection opens its own socket for bytes that such a client would not send. Unknown paths
 * and refused downloads end in an HTTP status, while a known endpoint used wrongly gets a refusal
 * in the game's own reply.
 */
#include "server_test.h"
#include "support/crypto.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace server {
namespace {

using Http = ServerTest;
using ::testing::StartsWith;

/// A connection that sends whatever it is given.
class RawConnection {
public:
    RawConnection(int port, std::string_view bytes) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        // The non-fatal check is needed because GoogleTest's ASSERT macros return from the
        // function and cannot be used in a constructor.
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
        // SIGPIPE and end the whole test program.
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    ~RawConnection() { close(socket_); }

    /// Sends no more and reads the start of the answer.
    std::string answer() const {
        // Closing the sending half tells the server that nothing more will come, while the
        // receiving half stays open for its answer.
        shutdown(socket_, SHUT_WR);
        std::string text(64, '\0');
        // MSG_WAITALL keeps reading until 64 bytes have come or the server closes. A shorter
        // answer leaves zero bytes at the end, so callers compare the beginning only.
        recv(socket_, text.data(), text.size(), MSG_WAITALL);
        return text;
    }

private:
    // Owned by this object and closed in its destructor. The tests build connections in place,
    // since a copy would close the same descriptor twice.
    int socket_;
};

TEST_F(Http, ServesTheAddressFilesAndThePages) {
    EXPECT_EQ(player.fetch("/games/xarn_test").body, server.url());
    for (const char* page : {"/tos/", "/datenschutz/", "/pages/tos?from=game"}) {
        const HttpResponse response = player.fetch(page);
        EXPECT_EQ(response.status, 200) << page;
        EXPECT_THAT(response.content_type, StartsWith("text/html"));
    }
    // The configured address ends in a slash, and the served one must come without it.
    const Server proxied({.public_url = "https://play.example.org/tavrinel/"});
    EXPECT_EQ(ApiClient(proxied.url()).fetch("/games/xarn").body, "https://play.example.org/tavrinel");
}

TEST_F(Http, EveryListedBundleDownloadsAsListed) {
    const protocol::Updatedata list = player.ask(ApiLinks::CheckUpdates).updatedata;
    // An empty list would let the loop below pass without a single download.
    EXPECT_FALSE(list.Battle_Assets.empty());
    for (const auto& [type, entries] :
         {std::pair{"Battle_Assets", list.Battle_Assets}, {"Player_Assets", list.Player_Assets}}) {
        for (const protocol::BundleEntry& entry : entries) {
            const std::string path =
                player.path(ApiLinks::GetUpdate, {{"ASSET_TYPE", type}, {"ASSET_NAME", entry.name}});
            EXPECT_EQ(support::sha256_hex(player.fetch(path).body), entry.sha256) << entry.name;
        }
    }
    const protocol::Data clean = player.ask(ApiLinks::GetCleanUpdateJson);
    EXPECT_THAT(clean, Accepted());
    EXPECT_EQ(clean.updatedata, protocol::Updatedata{});
}

TEST_F(Http, UnknownPathsAndRefusedDownloadsAreHttpErrors) {
    // The key is passed explicitly so that one case can send a wrong one.
    const auto download = [&](const char* type, const char* name, const std::string& key) {
        return player.path(ApiLinks::GetUpdate,
                           {{"ASSET_TYPE", type}, {"ASSET_NAME", name}, {"API_KEY", key}});
    };
    const std::string key = player.credentials.api_key;
    // The cases include climbing out of a folder, both plainly and with "%2e%2e%2f" for "../", a
    // malformed escape, and a bundle asked for under the other type. The wrong key gets 403, and a
    // path of over 20,000 characters gets 431.
    const std::pair<std::string, int> cases[] = {{"/", 404},
                                                 {"/getUserProfilX/1/2", 404},
                                                 {"/getUserProfil/%zz/2", 404},
                                                 {"/pages/../bundles.json", 404},
                                                 {"/pages/%2e%2e%2fbundles.json", 404},
                                                 {download("Battle_Assets", "../builtin", key), 404},
                                                 {download("..", "xml_files", key), 404},
                                                 {download("Player_Assets", "xml_files", key), 404},
                                                 {download("Battle_Assets", "xml_files", "wrong"), 403},
                                                 {"/tos/" + std::string(20'000, 'x'), 431}};
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(player.fetch(path).status, status) << path.substr(0, 80);
    }
    EXPECT_EQ(player.fetch(player.path(ApiLinks::GetUserProfil), std::string(200'000, 'x')).status, 413);
}

TEST_F(Http, APathOrMethodThatDoesNotFitItsEndpointIsRefused) {
    const std::string path = player.path(ApiLinks::GetUserProfil);
    EXPECT_THAT(player.ask("/getUserProfil"), Refused(refusal::bad_request));
    EXPECT_THAT(player.ask(path + "/more"), Refused(refusal::bad_request));
    EXPECT_THAT(player.ask(path, "{}"), Refused(refusal::bad_request));
}

TEST_F(Http, HalfSentAndGarbledRequestsHoldUpNobody) {
    // Announces 50 bytes of body but sends one, so the server is left waiting for the other 49.
    const RawConnection half_sent(server.port(), "POST /createClan HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
    const RawConnection garbled(server.port(), "\x16\x03\x01 hello\r\n\r\n");
    const RawConnection silent(server.port(), "");
    // This must be answered while the three connections above are still open. Their answers are
    // read afterwards, because answer() ends the sending side and with it the wait.
    EXPECT_THAT(profile(), Accepted());
    EXPECT_THAT(half_sent.answer(), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(garbled.answer(), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(profile(), Accepted());
}

} // namespace
} // namespace server
