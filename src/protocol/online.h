#pragma once

#include "protocol/endpoint.h"

namespace protocol {

/// The two values of a search's "{TYP}": cards as they are, or all of them at level 1.
namespace match_kind {
inline constexpr const char* own_levels = "NOR";
inline constexpr const char* equal_levels = "Xarn";
} // namespace match_kind

/// `Online::online_status` until an opponent is found.
inline constexpr const char* still_searching = "search";

/// Each player's time for a whole match.
inline constexpr int match_clock_seconds = 600;

/// The relay that carries short texts between the two players of a match. docs/online.md has its replies.
struct ChatLinks {
    /// The messages after that number. With "{Wait}" 1 the reply is held back for a while if there is none.
    static constexpr Endpoint Poll{"/pollChat/{USER_ID}/{API_KEY}/{After}/{Wait}"};
    static constexpr Endpoint Send{"/sendChat/{USER_ID}/{API_KEY}/{Recipient}/{Text}"};
};

} // namespace protocol
