#pragma once

#include <filesystem>
#include <vector>

#include "packer/placeholders.h"

namespace packer {

/// One row of the looks or the poses table, with everything that it inherits.
struct Styling {
    Placeholders values;
    Origin origin;
};

/// The looks of all cards. Each colour `x` comes with its tones `x_dark` and `x_light`.
std::vector<Styling> read_looks(const std::filesystem::path& path);

std::vector<Styling> read_poses(const std::filesystem::path& path);

/// A look in a pose; where both give a value, the pose's holds.
Styling posed(const Styling& look, const Styling& pose);

} // namespace packer
