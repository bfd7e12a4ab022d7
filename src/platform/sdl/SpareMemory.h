#pragma once

// Gives memory that the program has freed back to the system. The decoders'
// scratch buffers are freed once the pictures and sounds are made; the C
// library would otherwise keep them, resident, for the rest of the game.

namespace qw {

void ReturnSpareMemory();

}  // namespace qw
