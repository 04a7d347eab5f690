#pragma once

#include <functional>
#include <string>

namespace server {

/// What the server needs to know of an HTTP request.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string body;
    std::string host;
    std::string idempotency_key;
};

/// An HTTP response; by default a JSON reply.
struct HttpResponse {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
};

inline HttpResponse plain_text(int status, std::string text) {
    return {status, "text/plain; charset=utf-8", std::move(text)};
}

/// Sends the response to one request. It may be called later and from any thread, once.
using Responder = std::function<void(HttpResponse)>;

} // namespace server
