#pragma once

#include <fmt/format.h>

#include <string>

namespace journey {

/// A battle scene and the stored animation mode it plays in: one of the views a playback journey runs
/// through.
struct Board {
    std::string scene;
    int mode;
};

inline std::string name_of(const Board& board) {
    return fmt::format("{} mode {}", board.scene, board.mode);
}

} // namespace journey
