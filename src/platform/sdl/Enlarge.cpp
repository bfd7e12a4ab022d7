#include "platform/sdl/Enlarge.h"

#include <cassert>
#include <cstring>

namespace qw {

namespace {

// One row, each pixel written `scale` times; the pixel's width is known to
// the compiler, so a 32-bit pixel is one load and `scale` stores.
template <int BytesPerPixel>
void EnlargeRow(const std::uint8_t* from, int width, int scale, std::uint8_t* to) {
  for (int x = 0; x < width; ++x, from += BytesPerPixel) {
    for (int i = 0; i < scale; ++i, to += BytesPerPixel) std::memcpy(to, from, BytesPerPixel);
  }
}

void EnlargeRow(const std::uint8_t* from, int width, int bytesPerPixel, int scale, std::uint8_t* to) {
  switch (bytesPerPixel) {
    case 4:
      return EnlargeRow<4>(from, width, scale, to);
    case 3:
      return EnlargeRow<3>(from, width, scale, to);
    case 2:
      return EnlargeRow<2>(from, width, scale, to);
    default:
      return EnlargeRow<1>(from, width, scale, to);
  }
}

}  // namespace

void Enlarge(const std::uint8_t* from, int fromPitch, int width, int height, int bytesPerPixel, int scale,
             std::uint8_t* to, int toPitch) {
  assert(bytesPerPixel >= 1 && bytesPerPixel <= 4 && scale >= 1);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * scale * bytesPerPixel;
  for (int y = 0; y < height; ++y, from += fromPitch) {
    std::uint8_t* first = to;
    EnlargeRow(from, width, bytesPerPixel, scale, first);
    to += toPitch;
    // The other rows of the block are copies of the first.
    for (int i = 1; i < scale; ++i, to += toPitch) std::memcpy(to, first, rowBytes);
  }
}

}  // namespace qw
