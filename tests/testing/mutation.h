#pragma once

#include <random>
#include <string>

namespace testing {

/// Damages bytes in one of the ways that a bad disk, a bad line or a bad build would: flipped bits, a cut,
/// a repeated or missing run, or a value in JSON or XML replaced by an odd one.
void mutate(std::string& bytes, std::mt19937& random);

} // namespace testing
