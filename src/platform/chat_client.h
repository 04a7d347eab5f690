#pragma once

#include <deque>

#include "platform/http_client.h"

namespace platform {

/// Who is told what happens on a chat connection.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnPrivateMessage(const std::string& sender, const std::string& message) = 0;
};

/// The addresses of a relay, with the own account filled in.
struct ChatRelay {
    /// For the messages after that number; with `wait`, the relay may hold its reply back.
    std::function<std::string(int after, bool wait)> poll_url;
    std::function<std::string(const std::string& recipient, const std::string& text)> send_url;
};

/// Private messages through a relay, by long polling. It connects by itself, and again after a pause whenever
/// the connection is lost. Messages arrive in order and none is lost, but one that had to be sent again may
/// arrive twice.
class ChatClient {
public:
    ChatClient(HttpClient& http, ChatRelay relay, ChatListener& listener)
        : http_(http), relay_(std::move(relay)), listener_(listener) {}
    ChatClient(const ChatClient&) = delete;

    /// To be called every frame, with a steady time in seconds. The listener is only ever called from here.
    void service(double now);

    void send_private_message(const std::string& recipient, const std::string& text);

private:
    /// One request at a time, with a pause after each that fails.
    struct Line {
        HttpHandle request;
        std::optional<HttpResponse> response;
        double paused_until = 0;
    };

    bool is_free(const Line& line) const { return !line.request && now_ >= line.paused_until; }
    void open(Line& line, HttpRequest request);
    bool deliver(const HttpResponse& response);
    void set_connected(bool connected);
    void send_next();

    HttpClient& http_;
    ChatRelay relay_;
    ChatListener& listener_;

    Line incoming_, outgoing_;
    std::deque<std::string> unsent_urls_;
    int last_number_ = 0;
    bool connected_ = false;
    double now_ = 0;
};

} // namespace platform
