#pragma once

namespace packer {

/// Makes the game's typefaces the only ones that text in a drawing can use, so that a picture does not depend
/// on what else a machine has installed. Takes effect once, for the whole process.
void restrict_drawings_to_game_fonts();

} // namespace packer
