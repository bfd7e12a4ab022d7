#include "platform/sdl/Texels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qw {
namespace {

TEST(Texels, PicturesBecomeArgbAndOnlyPureBlackOfAJpegIsTransparent) {
  struct Case {
    const char* what;
    int channels;
    std::vector<unsigned char> pixel;
    std::uint32_t argb;
  };
  const Case cases[] = {
      {"jpeg colour", 3, {217, 38, 44}, 0xffd9262c},
      {"jpeg pure black", 3, {0, 0, 0}, 0x00000000},
      {"jpeg near black in red", 3, {1, 0, 0}, 0xff010000},
      {"jpeg near black in blue", 3, {0, 0, 1}, 0xff000001},
      {"jpeg white", 3, {255, 255, 255}, 0xffffffff},
      {"png keeps its alpha", 4, {41, 83, 195, 0}, 0x002953c3},
      {"png half transparent", 4, {10, 20, 30, 128}, 0x800a141e},
      {"png black stays opaque", 4, {0, 0, 0, 255}, 0xff000000},
  };
  for (const Case& c : cases) {
    std::uint32_t argb = 0x12345678;
    ToArgb(c.pixel.data(), c.channels, 1, &argb);
    EXPECT_EQ(argb, c.argb) << c.what;
  }
}

TEST(Texels, ARowIsReadPixelByPixel) {
  const unsigned char rgb[] = {0, 0, 0, 1, 2, 3, 0, 0, 0};
  std::uint32_t argb[3] = {};
  ToArgb(rgb, 3, 3, argb);
  EXPECT_EQ(argb[0], 0x00000000u);
  EXPECT_EQ(argb[1], 0xff010203u);
  EXPECT_EQ(argb[2], 0x00000000u);
}

}  // namespace
}  // namespace qw
