/*
 * Carries short texts between the two players of a match and tracks who is still polling. A sent
 * text goes into the recipient's stored mailbox and wakes their topic, on which a poll with
 * nothing new may be waiting. Arriving polls also refresh the last-seen times by which absence is
 * judged; those are held in memory, not in the player's record.
 */
#include "protocol/online.h"
#include "server/core/call.h"
#include "server/online/online_player.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int not_your_opponent = 3505;

constexpr std::size_t longest_text = 64, texts_kept = 32;

/// Well below the silence, so that a player who is there always polls again in time.
constexpr auto longest_poll = 2s;
constexpr auto silence_of_an_absent_player = 5s;

struct Presence {
    std::map<int, support::UtcTime> last_seen;
};

std::string topic_of(int user) {
    return "chat/" + std::to_string(user);
}

void poll(Call& call) {
    const int after = call.number("After");
    // A poll is a sign of life when it arrives, not when its wait runs out.
    if (!call.input.wait_is_over) {
        expect_until(call, call.user_id(), call.now);
    }
    const OnlinePlayer player = OnlinePlayer::load(call, call.user_id());
    boost::json::array messages;
    // Texts carry no numbers, so these are counted back from the last: with last_number 40 and 32
    // texts kept, this starts at 8 and the first text is 9. After the loop it equals last_number,
    // even if nothing was new.
    int number = player.mailbox.last_number - static_cast<int>(player.mailbox.texts.size());
    for (const std::string& text : player.mailbox.texts) {
        if (++number > after) {
            messages.push_back({{"from", std::to_string(player.opponent)}, {"text", text}});
        }
    }
    if (messages.empty() && call.number("Wait") != 0) {
        call.wait_for(topic_of(player.user), longest_poll);
    }
    const boost::json::object reply{{"last", number}, {"messages", std::move(messages)}};
    call.raw_reply = HttpResponse{.body = boost::json::serialize(reply)};
}

void send(Call& call) {
    const std::string& text = call.text("Text");
    const auto is_printable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    require(text.size() <= longest_text && std::ranges::all_of(text, is_printable), refusal::bad_request);

    const OnlinePlayer sender = OnlinePlayer::load(call, call.user_id());
    OnlinePlayer recipient = OnlinePlayer::load(call, call.number("Recipient"));
    // Both records must name the same match, so texts are refused once either player has left it.
    require(sender.match != 0 && sender.opponent == recipient.user && sender.match == recipient.match,
            not_your_opponent);

    auto& [last_number, texts] = recipient.mailbox;
    ++last_number;
    texts.push_back(text);
    // Dropping the oldest leaves last_number alone, so the remaining texts keep their numbers.
    if (texts.size() > texts_kept) {
        texts.erase(texts.begin());
    }
    // Saved before the wake, so that a resumed poll finds the text.
    recipient.save(call);
    call.wake(topic_of(recipient.user));
    call.raw_reply = HttpResponse{.body = boost::json::serialize(boost::json::object{{"last", last_number}})};
}

} // namespace

// The time may lie ahead: set to 45 s from now, it makes the player absent after 50 s. A poll in
// between overwrites it with an earlier time.
void expect_until(Call& call, int user, support::UtcTime time) {
    call.memory<Presence>().last_seen[user] = time;
}

bool is_absent(Call& call, int user) {
    // After a restart nobody has been seen, and the silence begins with the first question.
    const support::UtcTime seen = call.memory<Presence>().last_seen.try_emplace(user, call.now).first->second;
    return call.now - seen >= silence_of_an_absent_player;
}

void add_relay(Features& features) {
    features.on(protocol::ChatLinks::Poll, poll);
    features.on(protocol::ChatLinks::Send, send);
}

} // namespace server
