#include "platform/sdl/Enlarge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace qw {
namespace {

// A picture of 3 x 2 pixels whose every byte differs, in rows padded to
// `pitch`, enlarged into rows with padding of their own: each pixel becomes
// a scale x scale block of exactly its bytes, and no padding byte is written.
TEST(Enlarge, EachPixelBecomesASquareBlockOfItself) {
  constexpr int Width = 3, Height = 2;
  constexpr std::uint8_t Padding = 0xEE;
  for (const int bytes : {1, 2, 3, 4}) {
    for (const int scale : {1, 2, 3}) {
      const int fromPitch = Width * bytes + 5;
      std::vector<std::uint8_t> from(static_cast<std::size_t>(fromPitch) * Height, Padding);
      for (int y = 0; y < Height; ++y) {
        for (int i = 0; i < Width * bytes; ++i)
          from[y * fromPitch + i] = static_cast<std::uint8_t>(1 + y * 40 + i);
      }
      const int toPitch = Width * scale * bytes + 7;
      std::vector<std::uint8_t> to(static_cast<std::size_t>(toPitch) * Height * scale, Padding);

      Enlarge(from.data(), fromPitch, Width, Height, bytes, scale, to.data(), toPitch);

      for (int y = 0; y < Height * scale; ++y) {
        for (int x = 0; x < Width * scale; ++x) {
          const std::uint8_t* got = &to[y * toPitch + x * bytes];
          const std::uint8_t* want = &from[(y / scale) * fromPitch + (x / scale) * bytes];
          ASSERT_EQ(std::memcmp(got, want, bytes), 0)
              << bytes << " bytes, scale " << scale << ", pixel (" << x << ", " << y << ")";
        }
        for (int i = Width * scale * bytes; i < toPitch; ++i) {
          ASSERT_EQ(to[y * toPitch + i], Padding) << bytes << " bytes, scale " << scale << ", row " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qw
