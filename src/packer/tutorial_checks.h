#pragma once

#include "packer/references.h"
#include "packer/table_files.h"

namespace packer {

/// Refuses a page whose illustration or hint is no template, and a flat battle that has no first-time pages
/// for a skill.
void check_tutorials(const TableFiles& tutorials, const References& references);

} // namespace packer
