#pragma once

// The game's picture enlarged for a scaled window (see WindowScale.h): each
// pixel becomes a square block of scale x scale pixels of the same value, so
// nothing is smoothed or blurred and every edge stays where it was drawn.
// One pass over the enlarged picture, each row written once and copied.

#include <cstdint>

namespace qw {

// Copies the `width` x `height` picture at `from` into the one `scale` times
// as wide and high at `to`. Rows are `fromPitch` and `toPitch` bytes apart,
// pixels `bytesPerPixel` bytes (1 to 4) wide, as in an SDL surface.
void Enlarge(const std::uint8_t* from, int fromPitch, int width, int height, int bytesPerPixel, int scale,
             std::uint8_t* to, int toPitch);

}  // namespace qw
