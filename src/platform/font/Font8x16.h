#pragma once

// The game's only font: 8 x 16 pixels a character, the 95 printable ASCII
// characters of the VGA console font. Plain data, so that it can be checked
// without a window.

#include <cstdint>

namespace qw {

inline constexpr int GlyphWidth = 8;
inline constexpr int GlyphHeight = 16;
inline constexpr char FirstGlyph = ' ';
inline constexpr char LastGlyph = '~';
inline constexpr int GlyphCount = LastGlyph - FirstGlyph + 1;
static_assert(GlyphCount == 95, "the printable ASCII characters, space to tilde");

// Glyphs[c - FirstGlyph][row]: row 0 is the top; bit 7 is the leftmost pixel.
extern const std::uint8_t Glyphs[GlyphCount][GlyphHeight];

// The rows of the glyph that draws `c`, or nullptr for a character the font
// does not have (it then takes its place in the line but shows nothing).
inline const std::uint8_t* GlyphOf(char c) {
  if (c < FirstGlyph || c > LastGlyph) return nullptr;
  return Glyphs[c - FirstGlyph];
}

}  // namespace qw
