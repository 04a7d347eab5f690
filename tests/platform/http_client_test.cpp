/*
 * Tests the HTTP client against a server made of plain sockets on the loopback address. Client and
 * server share one thread: pump_until lets the client work in short rounds until a condition
 * holds, and receive and answer play the server's part between those rounds. Callbacks arrive
 * through pump and leave their result in the fixture's response. A test has to keep the handle
 * that send returns, because dropping it cancels the request.
 */
#include "platform/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

namespace {

using namespace std::chrono_literals;
using namespace platform;
using testing::HasSubstr;
using testing::StartsWith;

/// Plays the server by hand, on the test's own thread, for one connection.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        // The port stays zero, so the system picks a free one; getsockname then reads it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        // From here on the system completes connections by itself, so the client can connect
        // before accept is called.
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    ~HttpClientTest() override {
        close(connection);
        close(listener);
    }

    HttpHandle send(HttpRequest request) {
        return client->send(std::move(request), [this](HttpResponse ended) { response = std::move(ended); });
    }

    // Gives up after 2000 rounds of up to 5 ms of waiting, roughly ten seconds. The assertion
    // leaves this function but not the test that called it.
    void pump_until(const std::function<bool()>& condition) {
        for (int round = 0; round < 2000 && !condition(); ++round) {
            client->wait(5ms);
            client->pump();
        }
        ASSERT_TRUE(condition());
    }

    // A closed connection counts as readable too, which lets receive notice that the client hung
    // up.
    static bool readable(int socket) {
        pollfd watched{.fd = socket, .events = POLLIN};
        return poll(&watched, 1, 0) > 0;
    }

    /// What arrives next; empty once the client has hung up.
    std::string receive() {
        // The first call accepts the connection and later calls go on reading from it.
        if (connection < 0) {
            pump_until([this] { return readable(listener); });
            connection = accept(listener, nullptr, nullptr);
        }
        pump_until([this] { return readable(connection); });
        char bytes[4096];
        // recv gives -1 on an error, which would turn into a huge length if it were not raised to
        // 0.
        return {bytes,
                static_cast<std::size_t>(std::max<ssize_t>(recv(connection, bytes, sizeof bytes, 0), 0))};
    }

    void answer(std::string_view bytes) const {
        ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    void await_response() {
        pump_until([this] { return response.has_value(); });
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
    std::string url;
    const std::unique_ptr<HttpClient> client = make_http_client();
    std::optional<HttpResponse> response;
};

// The path has to arrive as written, with its dot segments and its escape untouched. A 404 is
// still a completed exchange, so its status and body are handed over.
TEST_F(HttpClientTest, PostsWithHeadersAndHandsOverAnErrorStatus) {
    const HttpHandle handle =
        send({.url = url + "/a/../b%2F", .body = "{}", .headers = {{"Idempotency-Key", "k1"}}});
    EXPECT_THAT(receive(), AllOf(StartsWith("POST /a/../b%2F "), HasSubstr("\r\nIdempotency-Key: k1\r\n"),
                                 testing::EndsWith("\r\n\r\n{}")));
    EXPECT_EQ(client->pending(), 1);

    answer("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno");
    await_response();
    EXPECT_EQ(response->status, 404);
    EXPECT_EQ(response->body, "no");
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(client->pending(), 0);
}

TEST_F(HttpClientTest, ShowsTheProgressOfADownload) {
    const HttpHandle handle = send({.url = url + "/bundle"});
    EXPECT_THAT(receive(), StartsWith("GET /bundle "));
    answer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\na");
    // One byte of the announced four has arrived, hence a fraction of 0.25.
    pump_until([&] { return handle->received_bytes > 0; });
    EXPECT_EQ(handle->fraction(), 0.25F);
    EXPECT_FALSE(handle->done);

    // The length is given because a zero byte would otherwise end the text at once.
    answer({"\0cd", 3});
    await_response();
    EXPECT_TRUE(handle->done && response->ok());
    EXPECT_EQ(response->body, std::string("a\0cd", 4));
}

TEST_F(HttpClientTest, ACutOffDownloadIsAFailure) {
    const HttpHandle handle = send({.url = url});
    receive();
    answer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\na");
    // The connection ends after one of four bytes, so the 200 already received must not count as
    // success.
    shutdown(connection, SHUT_RDWR);
    await_response();
    EXPECT_FALSE(response->ok());
    EXPECT_NE(response->error, "");
}

TEST_F(HttpClientTest, ReportsSilenceAndForbiddenAddressesFromPumpOnly) {
    // Three ways to fail without a reply: the server stays silent past the timeout, the scheme is
    // not allowed, or there is no address at all.
    for (const HttpRequest& request :
         {HttpRequest{.url = url, .timeout = 1ms}, {.url = "file:///etc/passwd"}, {}}) {
        response.reset();
        const HttpHandle handle = send(request);
        client->wait(1ms);
        // Waiting alone must not deliver the failure; the callback belongs to pump.
        EXPECT_FALSE(response);
        await_response();
        EXPECT_EQ(response->status, 0);
        EXPECT_EQ(response->body, "");
        EXPECT_NE(response->error, "");
    }
}

TEST_F(HttpClientTest, DroppingTheHandleHangsUpWithoutACallback) {
    HttpHandle handle = send({.url = url, .long_poll = true});
    receive();
    // A long poll is under way but is not counted as pending.
    EXPECT_EQ(client->pending(), 0);
    handle.reset();
    EXPECT_EQ(receive(), "");
    EXPECT_FALSE(response);
}

TEST_F(HttpClientTest, ACallbackMayCancelARequestThatEndedWithItAndSendAnother) {
    HttpHandle second;
    HttpHandle third;
    // The callback refers to the second handle before it is assigned. That works because callbacks
    // wait for pump, which first runs in await_response.
    const HttpHandle first = client->send({}, [&](const HttpResponse&) {
        second.reset();
        third = send({});
    });
    second = client->send({}, [](const HttpResponse&) { ADD_FAILURE() << "this request was cancelled"; });
    // The first two requests have no address and fail. The response awaited is that of the third,
    // sent from inside the first one's callback.
    await_response();
}

} // namespace
