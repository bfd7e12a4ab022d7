#include "platform/font/Font8x16.h"

#include <gtest/gtest.h>

#include <string>

namespace qw {
namespace {

int PixelsOf(char c) {
  int count = 0;
  for (int row = 0; row < GlyphHeight; ++row) count += __builtin_popcount(GlyphOf(c)[row]);
  return count;
}

TEST(Font8x16, HasEveryPrintableAsciiCharacterAndNothingElse) {
  EXPECT_EQ(GlyphOf(' '), Glyphs[0]);
  EXPECT_EQ(GlyphOf('~'), Glyphs[94]);
  EXPECT_EQ(PixelsOf(' '), 0);
  for (char c = '!'; c <= '~'; ++c) EXPECT_GT(PixelsOf(c), 0) << c;
  for (const char c : std::string("\n\t\x7f\x80\xe4")) EXPECT_EQ(GlyphOf(c), nullptr) << int(c);
}

// The table is in ASCII order, not in the console font's own order.
TEST(Font8x16, GlyphsAreTheRightOnes) {
  // "H": two uprights joined in the middle.
  EXPECT_EQ(GlyphOf('H')[2], 0xc6);
  EXPECT_EQ(GlyphOf('H')[6], 0xfe);
  // "-" is one bar, "_" lies at the bottom, "." is small.
  EXPECT_EQ(PixelsOf('-'), 7);
  EXPECT_EQ(GlyphOf('_')[0], 0);
  EXPECT_EQ(GlyphOf('_')[13], 0xff);
  EXPECT_LT(PixelsOf('.'), PixelsOf(':'));
  // Letters and digits are distinct.
  for (char a = '0'; a <= 'z'; ++a) {
    for (char b = a + 1; b <= 'z'; ++b) {
      EXPECT_NE(std::string(reinterpret_cast<const char*>(GlyphOf(a)), GlyphHeight),
                std::string(reinterpret_cast<const char*>(GlyphOf(b)), GlyphHeight))
          << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace qw
