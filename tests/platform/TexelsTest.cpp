/*
 * Checks how RgbToArgb turns packed three-byte pixels into 32-bit ARGB words, first one colour at
 * a time, then as a row.
 */
#include "platform/sdl/Texels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qw {
namespace {

TEST(Texels, OnlyPureBlackOfAPictureWithoutAlphaIsTransparent) {
  const struct {
    const char* what;
    unsigned char rgb[3];
    std::uint32_t argb;
  } cases[] = {
      {"colour", {217, 38, 44}, 0xffd9262c},         {"pure black", {0, 0, 0}, 0x00000000},
      {"near black in red", {1, 0, 0}, 0xff010000},  {"near black in green", {0, 1, 0}, 0xff000100},
      {"near black in blue", {0, 0, 1}, 0xff000001}, {"white", {255, 255, 255}, 0xffffffff},
  };
  for (const auto& c : cases) {
    // Starts from a value that no case expects, so a conversion that writes nothing fails for pure
    // black too, which a start at 0 would let pass.
    std::uint32_t argb = 0x12345678;
    RgbToArgb(c.rgb, 1, &argb);
    EXPECT_EQ(argb, c.argb) << c.what;
  }
}

TEST(Texels, ARowIsReadPixelByPixel) {
  const unsigned char rgb[] = {0, 0, 0, 1, 2, 3, 0, 0, 0};
  std::uint32_t argb[3] = {};
  RgbToArgb(rgb, 3, argb);
  EXPECT_EQ(argb[0], 0x00000000u);
  EXPECT_EQ(argb[1], 0xff010203u);
  EXPECT_EQ(argb[2], 0x00000000u);
}

}  // namespace
}  // namespace qw
