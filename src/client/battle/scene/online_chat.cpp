/*
 * Turns signals into short text codes and back, and carries them between the two devices as
 * private chat messages. Starting the connection fixes the own side, which decides the wording of
 * outgoing codes, the wording expected in return and the recipient, so it has to come before any
 * sending. From then on each frame services the client, whose callbacks track the connection and
 * hand a recognised message from the opponent to on_signal.
 */
#include "client/battle/scene/online_chat.h"

#include "protocol/online.h"
#include "support/log.h"

namespace client {

namespace {

/// How host and guest write a signal. The guest's "HP" is a move only when a clock follows it.
struct Code {
    Signal signal;
    std::string_view by_host, by_guest;
    bool with_clock = false;

    std::string_view by(Side side) const { return side == Side::Player ? by_host : by_guest; }
};

constexpr Code codes[] = {
    {Signal::Ready, "S", "HP"},
    {Signal::Moved, "TP", "HP", true},
    {Signal::LostOnTime, "TPW", "HPW", true},
    {Signal::Quit, "TPWQ", "HPWQ", true},
    {Signal::Ping, "TH", "HH"},
    {Signal::Pong, "HR", "TR"},
};

std::string poll_url(int after, bool wait) {
    return Api::GetInstance().url_of(fill(protocol::ChatLinks::Poll, {{"After", after}, {"Wait", wait}}));
}

std::string send_url(const std::string& recipient, const std::string& text) {
    return Api::GetInstance().url_of(
        fill(protocol::ChatLinks::Send, {{"Recipient", recipient}, {"Text", text}}));
}

} // namespace

void Online_Chat::startChatConnection(Side own_side) {
    own_side_ = own_side;
    // Both callbacks are called without a test for emptiness, so they have to be set before the
    // client can report anything.
    chatClient.emplace(game().http, platform::ChatRelay{poll_url, send_url},
                       static_cast<platform::ChatListener&>(*this));
}

void Online_Chat::sendChessMessage(Signal signal, std::optional<int> clock) {
    // The search relies on the table having a row for each signal. A host's Moved with 95 seconds
    // left goes out as "TP_95".
    const std::string code(std::ranges::find(codes, signal, &Code::signal)->by(own_side_));
    chatClient->send_private_message(opponent_id(), clock ? fmt::format("{}_{}", code, *clock) : code);
}

void Online_Chat::on_frame() {
    if (chatClient) {
        chatClient->service(world().time.steady);
    }
}

void Online_Chat::OnConnected() {
    onConnect = true;
    on_connected();
}

void Online_Chat::OnPrivateMessage(const std::string& sender, const std::string& message) {
    support::log::debug("chat message {}", message);
    // A code is known by the text before the first "_", whatever follows it, but for "S", which stands alone.
    // The guest's "HP" is a move when a clock follows it.
    const std::vector<std::string> pieces = support::split(message, '_');
    const bool has_clock = pieces.size() > 1;
    const auto matches = [&](const Code& candidate) {
        const bool stands_alone = candidate.signal == Signal::Ready && own_side_ == Side::Enemy;
        return pieces.front() == candidate.by(rules::other(own_side_)) && !(stands_alone && has_clock);
    };
    // The first search wants the clock to agree, so the guest's "HP_40" is a move and a bare "HP"
    // is Ready. The second drops that demand: a bare "TP" from the host is still a move, without a
    // clock.
    auto code = std::ranges::find_if(
        codes, [&](const Code& candidate) { return matches(candidate) && candidate.with_clock == has_clock; });
    if (code == std::end(codes)) {
        code = std::ranges::find_if(codes, matches);
    }
    if (sender == opponent_id() && code != std::end(codes)) {
        on_signal(code->signal, code->with_clock && has_clock ? support::parse_int(pieces[1]) : std::nullopt);
    }
}

const std::string& Online_Chat::opponent_id() const {
    return own_side_ == Side::Player ? battle_load().target : battle_load().host;
}

ENGINE_COMPONENT(Online_Chat);

} // namespace client
