/*
 * Accepts connections on a single network thread and answers their requests from a pool of
 * workers. A `Connection` reads one request, passes it through `queue_request` to the `work`
 * context, and waits for the responder to bring the answer back to the network thread. After
 * writing, it either reads the next request or shuts down its sending side and drains the input.
 * Each pending operation holds a shared pointer to its connection, so a connection ends simply by
 * starting nothing more.
 */
#include "server/http/http_server.h"

#include "support/log.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <optional>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::uint32_t max_header_bytes = 8 * 1024;
constexpr std::uint64_t max_body_bytes = 64 * 1024;
constexpr auto read_timeout = 60s;
// Covers one whole response, as the deadline is set once per write and not renewed as parts go
// out.
constexpr auto write_timeout = 10min;
constexpr auto linger_timeout = 2s;
constexpr auto accept_pause = 100ms;

/// One client's connection. It lives as long as an operation or a responder refers to it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpServer::Handler& handler)
        : stream_(std::move(socket)), handler_(handler) {}

    // A Beast parser handles a single message, so each request gets a fresh one. `buffer_` is
    // kept, since it may already hold the start of the next request.
    void read() {
        parser_.emplace();
        parser_->header_limit(max_header_bytes);
        parser_->body_limit(max_body_bytes);
        stream_.expires_after(read_timeout);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_read(error); });
    }

private:
    void on_read(beast::error_code error) {
        // After a read error the connection is not kept, because the position of the next request
        // in the stream is unknown.
        keep_alive_ = !error && parser_->keep_alive();
        if (!error) {
            hand_over(parser_->release());
        } else if (error == http::error::header_limit) {
            write(plain_text(431, "The request is too large.\n"));
        } else if (error == http::error::body_limit) {
            // A client that closed between requests or stayed silent too long gets no answer; the
            // last reference goes and the socket closes.
            write(plain_text(413, "The request is too large.\n"));
        } else if (error != http::error::end_of_stream && error != beast::error::timeout) {
            write(plain_text(400, "The request is incomplete or not HTTP.\n"));
        }
    }

    // No read is pending while the request is handled, so requests on one connection are answered
    // one at a time and in order. The responder keeps the connection alive; dropping it without a
    // call closes the connection.
    void hand_over(http::request<http::string_body> request) {
        handler_(
            {std::string(request.method_string()), std::string(request.target()), std::move(request.body()),
             std::string(request[http::field::host]), std::string(request["Idempotency-Key"])},
            [self = shared_from_this()](HttpResponse response) {
                // Responders may be called from any thread, and posting moves the write to the
                // network thread, the only one that touches the stream and its buffers.
                asio::post(self->stream_.get_executor(), [self, response = std::move(response)]() mutable {
                    self->write(std::move(response));
                });
            });
    }

    void write(HttpResponse answer) {
        // The response is a member because `async_write` only refers to it and needs it until
        // `on_written`.
        response_.emplace();
        response_->result(static_cast<unsigned>(answer.status));
        response_->set(http::field::content_type, answer.content_type);
        response_->set(http::field::cache_control, "no-store");
        response_->keep_alive(keep_alive_);
        response_->body() = std::move(answer.body);
        // Derives the Content-Length from the body, so it must follow the assignment of the body.
        response_->prepare_payload();
        stream_.expires_after(write_timeout);
        http::async_write(
            stream_, *response_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_written(error); });
    }

    void on_written(beast::error_code error) {
        response_.reset();
        if (error) {
            return;
        }
        if (keep_alive_) {
            read();
            return;
        }
        // Tells the client that the response is complete while its remaining input can still be
        // read.
        stream_.socket().shutdown(tcp::socket::shutdown_send, error);
        // Set once for the whole drain, so a client that keeps sending is cut off after two
        // seconds.
        stream_.expires_after(linger_timeout);
        drain();
    }

    /// Closing with unread input would reset the connection and could cost the client the response.
    void drain() {
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error) {
                                        self->drain();
                                    }
                                });
    }

    beast::tcp_stream stream_;
    const HttpServer::Handler& handler_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
    bool keep_alive_ = false;
};

} // namespace

// Members are destroyed in reverse order: `running` is last so that its threads are joined before
// anything they use goes away.
struct HttpServer::Threads {
    // Pending work holds connections, so `work` must go before `network` does.
    asio::io_context network;
    asio::io_context work;
    // Without this guard, `run` would return on the workers as soon as the queue was empty.
    asio::executor_work_guard<asio::io_context::executor_type> keep_working = asio::make_work_guard(work);
    tcp::acceptor acceptor{network};
    asio::steady_timer pause{network};
    Handler queue_request;
    std::vector<std::jthread> running;

    void accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) {
                support::log::warning("cannot accept a connection: {}", error.message());
                // A lasting error, such as running out of file descriptors, would otherwise make
                // this loop spin.
                pause.expires_after(accept_pause);
                pause.async_wait([this](beast::error_code) { accept(); });
                return;
            }
            // Receiving the error here avoids an exception; the connection is served whether or
            // not the option was set.
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), queue_request)->read();
            accept();
        });
    }
};

HttpServer::HttpServer(const std::string& host, int port) : threads_(std::make_unique<Threads>()) {
    try {
        // Only the first resolved address is used. The acceptor's constructor binds and listens,
        // but no connection is accepted before `serve`.
        const tcp::endpoint address =
            *tcp::resolver(threads_->network).resolve(host, std::to_string(port)).begin();
        threads_->acceptor = tcp::acceptor(threads_->network, address);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
    }
}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::port() const {
    // Asks the socket, so it gives the actual port even when 0 was requested.
    return threads_->acceptor.local_endpoint().port();
}

void HttpServer::serve(Handler handler) {
    Threads& threads = *threads_;
    // The posted work refers to the handler stored inside `queue_request`, so `serve` is to be
    // called once and the lambda must stay unchanged while workers run.
    threads.queue_request = [&threads, handler = std::move(handler)](HttpRequest request, Responder respond) {
        asio::post(threads.work,
                   [&handler, request = std::move(request), respond = std::move(respond)]() mutable {
                       handler(std::move(request), std::move(respond));
                   });
    };
    // Comes before the network thread starts, because `run` returns at once when nothing is
    // pending.
    threads.accept();
    threads.running.emplace_back([&threads] { threads.network.run(); });
    // At least four, so that a thinking opponent does not hold up other requests on a small machine.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 4U, 16U);
    // Two cores give four workers and 32 give 16; an unknown count is reported as 0 and also gives
    // four.
    for (unsigned worker = 0; worker < workers; ++worker) {
        threads.running.emplace_back([&threads] { threads.work.run(); });
    }
}

void HttpServer::run_after(std::chrono::milliseconds delay, std::function<void()> work) {
    // The timer's own callback holds it, which keeps it from being destroyed, and thereby
    // cancelled, on return.
    auto timer = std::make_shared<asio::steady_timer>(threads_->work, delay);
    timer->async_wait([timer, work = std::move(work)](beast::error_code) { work(); });
}

// Handlers in progress finish, queued ones don't start, and clearing `running` joins the threads.
// It must not be called from one of those threads, which would then wait for itself. A later call,
// as from the destructor, finds no threads left.
void HttpServer::stop() {
    threads_->network.stop();
    threads_->work.stop();
    threads_->running.clear();
}

} // namespace server
