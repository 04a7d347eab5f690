#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// What to fetch. Only http and https addresses are accepted.
struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    /// The longest silence before the request fails; a download that keeps flowing may take as long as it
    /// needs.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// The server holds such a request back until it has news, so `HttpClient::pending` does not count it.
    bool long_poll = false;
};

/// How a request ended.
struct HttpResponse {
    /// 0 when no complete reply came.
    int status = 0;
    std::string body;
    /// Why no complete reply came. It never quotes the address, which may hold a key.
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
};

/// How far a request has come.
struct HttpProgress {
    std::int64_t received_bytes = 0;
    /// 0 while it is unknown.
    std::int64_t expected_bytes = 0;
    bool done = false;

    /// From 0 to 1.
    float fraction() const {
        return done ? 1.0F : expected_bytes > 0 ? static_cast<float>(received_bytes) / expected_bytes : 0.0F;
    }
};

/// Keeps a request alive. Dropping the last copy cancels it, and its callback is then never called.
using HttpHandle = std::shared_ptr<const HttpProgress>;

/// Sends requests without ever blocking the frame. For one thread only.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// `on_done` is called once, for failures too, and only ever from `pump`. It may send and cancel
    /// requests.
    [[nodiscard]] virtual HttpHandle send(HttpRequest request, Callback on_done) = 0;

    /// Moves all requests on and calls the callbacks that are due; the game does this between frames.
    virtual void pump() = 0;

    /// The requests whose callbacks are still to come, long polls apart.
    virtual int pending() const = 0;

    /// Blocks until `pump` has something to do, but no longer than `limit`.
    virtual void wait(std::chrono::milliseconds limit) = 0;
};

/// The real client, on libcurl. It checks certificates.
std::unique_ptr<HttpClient> make_http_client();

} // namespace platform
