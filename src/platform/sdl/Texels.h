#pragma once

// A decoded picture's pixels in the textures' own format, 32-bit ARGB, so
// that a texture is filled in one pass with nothing left for SDL to convert.
//
// A picture with an alpha channel keeps it. One without (a JPEG) is opaque
// except for its pure black pixels: those are the transparent ones, around
// the pieces for instance.

#include <cstdint>

namespace qw {

// One row of `count` pixels of 8-bit RGB (channels 3) or RGBA (channels 4).
inline void ToArgb(const unsigned char* pixels, int channels, int count, std::uint32_t* argb) {
  for (int i = 0; i < count; ++i, pixels += channels) {
    const std::uint32_t r = pixels[0], g = pixels[1], b = pixels[2];
    std::uint32_t a = 0;
    if (channels == 4) {
      a = pixels[3];
    } else if (r != 0 || g != 0 || b != 0) {
      a = 255;
    }
    argb[i] = a << 24 | r << 16 | g << 8 | b;
  }
}

}  // namespace qw
