#include <fmt/core.h>

#include <stdexcept>

#include "bench.h"
#include "support/text.h"
#include "testing/battles.h"

namespace {

/// Counts the game's own moves, for comparison with the known counts of chess.
void perft(const bench::Arguments& arguments) {
    const std::optional<int> depth = arguments.size() == 2 ? support::parse_int(arguments[1]) : std::nullopt;
    if (!depth || *depth < 0) {
        throw std::invalid_argument("usage: tavrinel-bench perft \"FEN\" DEPTH");
    }
    fmt::print("nodes {}\n", testing::perft(arguments[0], *depth));
}

const bench::Benchmark registered("perft", perft, bench::Benchmark::Runs::only_when_named);

} // namespace
