#pragma once

// A picture without an alpha channel (a JPEG) in the 32-bit ARGB of its
// texture: opaque except for its pure black pixels, which are the
// transparent ones, around the pieces for instance. One pass fills the
// texture with nothing left for SDL to convert.
//
// (A picture with an alpha channel goes into its texture as it is, in RGBA
// byte order: that is the texture SDL would make of it, and SDL blends each
// byte order with its own rounding, so the board looks as it always has.)

#include <cstdint>

namespace qw {

// One row of `count` pixels of 8-bit RGB.
inline void RgbToArgb(const unsigned char* rgb, int count, std::uint32_t* argb) {
  for (int i = 0; i < count; ++i, rgb += 3) {
    const std::uint32_t r = rgb[0], g = rgb[1], b = rgb[2];
    const std::uint32_t a = (r | g | b) != 0 ? 255 : 0;
    argb[i] = a << 24 | r << 16 | g << 8 | b;
  }
}

}  // namespace qw
