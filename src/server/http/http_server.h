#pragma once

#include "server/http/message.h"

#include <chrono>
#include <memory>

namespace server {

/// HTTP/1.1 on one network thread, which hands each complete request to a pool of workers.
class HttpServer {
public:
    using Handler = std::function<void(HttpRequest, Responder)>;

    /// Binds the address; port 0 picks a free one. Throws a one-line reason when that fails.
    HttpServer(const std::string& host, int port);
    ~HttpServer();

    int port() const;

    /// Starts to accept requests. The handler runs on the workers.
    void serve(Handler handler);

    /// Runs `work` on a worker once the delay has passed, unless the server stops first.
    void run_after(std::chrono::milliseconds delay, std::function<void()> work);

    /// Waits for running handlers and drops everything else. Responders must not outlive the server.
    void stop();

private:
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

} // namespace server
