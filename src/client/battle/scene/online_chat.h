#pragma once

#include "client/battle/model/field_players.h"
#include "platform/chat_client.h"

namespace client {

/// What one device of a match can tell the other.
enum class Signal { Ready, Moved, LostOnTime, Quit, Ping, Pong };

/// The doorbell between the two devices of a match. It carries no game state but the sender's clock: whatever
/// it announces is fetched from the server.
class Online_Chat : public Component, private platform::ChatListener {
public:
    void startChatConnection(Side own_side);
    /// `clock` is the own remaining time in seconds, for the signals that carry it.
    void sendChessMessage(Signal signal, std::optional<int> clock = {});

    bool connected() const { return onConnect; }

    std::function<void(Signal, std::optional<int> clock)> on_signal;
    /// Each time that the connection has been made.
    std::function<void()> on_connected;

private:
    void on_frame() override;
    void OnConnected() override;
    void OnDisconnected() override { onConnect = false; }
    void OnPrivateMessage(const std::string& sender, const std::string& message) override;

    const std::string& opponent_id() const;

    std::optional<platform::ChatClient> chatClient;
    Side own_side_ = Side::Player;
    bool onConnect = false;
};

} // namespace client
