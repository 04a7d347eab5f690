#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// Ends a request: its transaction is rolled back and the reply names a text of the language table.
class Refusal : public std::runtime_error {
public:
    /// `info` replaces the English text as `error.info`.
    explicit Refusal(int text_id, std::string info = {})
        : std::runtime_error("refused with text " + std::to_string(text_id)),
          text_id_(text_id),
          info_(std::move(info)) {}

    int text_id() const { return text_id_; }
    const std::string& info() const { return info_; }

private:
    int text_id_;
    std::string info_;
};

[[noreturn]] inline void refuse(int text_id) {
    throw Refusal(text_id);
}

/// Refuses the request unless the condition holds.
template <class Condition>
void require(const Condition& holds, int text_id) {
    if (!holds) {
        refuse(text_id);
    }
}

/// The reasons that many endpoints share. A feature names its own beside its endpoints.
namespace refusal {
inline constexpr int bad_request = 3000;
inline constexpr int not_signed_in = 3001;
inline constexpr int maintenance = 3002;
inline constexpr int locked = 3003;
inline constexpr int server_fault = 3004;
inline constexpr int unknown_player = 3005;
inline constexpr int not_enough_gold = 3006;
inline constexpr int not_enough_diamonds = 3007;
inline constexpr int not_enough_runes = 3008;
inline constexpr int not_enough_energy = 3009;
inline constexpr int not_enough_items = 3010;
inline constexpr int unknown_unit = 3011;
inline constexpr int incomplete_deck = 3012;
} // namespace refusal

} // namespace server
