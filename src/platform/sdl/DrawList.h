#pragma once

// The drawing of one frame, recorded instead of rasterised at once.
//
// The game redraws the whole screen every frame even when nothing changed.
// Present compares the frame with the one shown last: a frame that begins with
// a clear and repeats the last one call for call would paint the very same
// picture, so it is neither rasterised nor shown again and the idle game costs
// next to nothing. A frame that does not begin with a clear paints over the
// last picture (the end-of-game band does so) and is always carried out.

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace qw {

struct DrawCommand {
  enum class Kind { Clear, Image, Text, Rect };
  Kind kind = Kind::Clear;
  Color color;                // clear colour, or the draw colour in force
  bool blend = false;         // images: mixed by their alpha
  int image = -1;             // images: handle
  int frame = 0;              // images: cell of a strip
  int x = 0, y = 0;           // top-left corner
  int width = 0, height = 0;  // rectangles
  std::string text = {};      // texts
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

// True when showing `frame` after `shown` (the last frame carried out) would
// not change the picture, so the frame can be dropped.
inline bool ChangesNothing(const DrawList& frame, const DrawList& shown) {
  if (frame.empty()) return true;
  return frame.front().kind == DrawCommand::Kind::Clear && frame == shown;
}

}  // namespace qw
