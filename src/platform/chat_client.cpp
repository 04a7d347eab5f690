/*
 * Runs two lines side by side: one sends the queued messages, the other polls for new ones. The
 * HTTP callbacks only store a response in its line, and the next service call acts on it. A
 * message leaves the queue only after a successful reply, and the poll number moves on only with a
 * delivery that was parsed in full.
 */
#include "platform/chat_client.h"

#include <boost/json.hpp>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr double pause_after_failure = 1;

/// Longer than the relay holds a poll back, and short enough to notice a dead connection before it matters.
constexpr auto reply_timeout = std::chrono::seconds(4);

/// The answer to a poll.
struct Delivery {
    int last_number = 0;
    std::vector<std::pair<std::string, std::string>> senders_and_texts;
};

// An exception halfway drops the whole delivery, so the same messages are asked for again.
std::optional<Delivery> parse_delivery(const std::string& body) {
    try {
        const boost::json::value root = boost::json::parse(body);
        Delivery delivery{root.at("last").to_number<int>(), {}};
        for (const boost::json::value& message : root.at("messages").as_array()) {
            delivery.senders_and_texts.emplace_back(message.at("from").as_string(),
                                                    message.at("text").as_string());
        }
        return delivery;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void ChatClient::service(double now) {
    // Comes first, because is_free compares this time with the end of a pause.
    now_ = now;
    if (const std::optional<HttpResponse> response = std::exchange(outgoing_.response, {})) {
        // A line that still holds its handle counts as busy.
        outgoing_.request.reset();
        if (response->ok()) {
            // The front is still the address just sent, since new messages join at the back and
            // one request runs at a time.
            unsent_urls_.pop_front();
        } else {
            // After a failure at 10.0 the same address goes out again once the time reaches 11.0.
            outgoing_.paused_until = now + pause_after_failure;
        }
    }
    send_next();

    if (const std::optional<HttpResponse> response = std::exchange(incoming_.response, {})) {
        incoming_.request.reset();
        if (!deliver(*response)) {
            incoming_.paused_until = now + pause_after_failure;
            set_connected(false);
        }
    }
    if (is_free(incoming_)) {
        // The first poll is answered at once, which shows that the connection stands.
        open(incoming_, {.url = relay_.poll_url(last_number_, connected_), .long_poll = connected_});
    }
}

void ChatClient::send_private_message(const std::string& recipient, const std::string& text) {
    unsent_urls_.push_back(relay_.send_url(recipient, text));
    send_next();
}

void ChatClient::send_next() {
    if (!unsent_urls_.empty() && is_free(outgoing_)) {
        open(outgoing_, {.url = unsent_urls_.front()});
    }
}

void ChatClient::open(Line& line, HttpRequest request) {
    request.timeout = reply_timeout;
    // The callback may refer to the line because the line owns the handle: when the client is
    // destroyed, the request is cancelled with it.
    line.request =
        http_.send(std::move(request), [&line](HttpResponse ended) { line.response = std::move(ended); });
}

bool ChatClient::deliver(const HttpResponse& response) {
    const std::optional<Delivery> delivery = response.ok() ? parse_delivery(response.body) : std::nullopt;
    if (!delivery) {
        return false;
    }
    last_number_ = delivery->last_number;
    // Goes before the messages, so that the listener hears of the connection first.
    set_connected(true);
    for (const auto& [sender, text] : delivery->senders_and_texts) {
        listener_.OnPrivateMessage(sender, text);
    }
    return true;
}

void ChatClient::set_connected(bool connected) {
    // Repeated failures tell the listener once, and a failure before the first connection tells it
    // nothing.
    if (std::exchange(connected_, connected) != connected) {
        connected ? listener_.OnConnected() : listener_.OnDisconnected();
    }
}

} // namespace platform
