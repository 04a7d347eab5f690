#pragma once

namespace client {

// A match is never resumed: one that the player leaves by ending the game is lost on time, on the opponent's
// device. The device keeps a note of a match from the handshake until the battle ends it, so that the next
// start can say why it was lost; a match that ends in the battle scene, or that never got past its handshake,
// leaves no note.

/// Both devices are ready, and the match counts from now on.
void note_match_begun();
/// The battle scene has ended the match: its end window opens, or it leaves the match.
void forget_begun_match();

} // namespace client
