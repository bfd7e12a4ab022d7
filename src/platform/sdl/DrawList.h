#pragma once

// The drawing of one frame, recorded instead of rasterised at once.
//
// The game redraws the whole screen every frame even when nothing changed.
// Present compares the frame with what the window shows: a frame that begins
// with a clear and repeats that picture call for call would paint it again,
// so it is neither rasterised nor shown and the idle game costs next to
// nothing. A frame that does not begin with a clear paints over the last
// picture (the end-of-game band does so) and is always carried out.
//
// What the window shows is kept as the calls that painted it: the last frame
// that began with a clear and every frame drawn over it since. When the
// window system loses the window's pixels, they are painted again from it.

#include <iterator>
#include <string>
#include <utility>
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

inline bool BeginsWithClear(const DrawList& frame) {
  return !frame.empty() && frame.front().kind == DrawCommand::Kind::Clear;
}

// True when carrying out `frame` over `shown` (what the window shows) would
// not change the picture, so the frame can be dropped.
inline bool ChangesNothing(const DrawList& frame, const DrawList& shown) {
  if (frame.empty()) return true;
  return BeginsWithClear(frame) && frame == shown;
}

// What the window shows once `frame` has been carried out over `shown`.
inline void Remember(DrawList& shown, DrawList&& frame) {
  if (BeginsWithClear(frame)) {
    shown = std::move(frame);
  } else {
    shown.insert(shown.end(), std::make_move_iterator(frame.begin()), std::make_move_iterator(frame.end()));
  }
  frame.clear();
}

}  // namespace qw
