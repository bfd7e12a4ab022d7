#pragma once

// How many times the window enlarges the game's picture. The game always
// draws the same small picture; on a desktop that shows everything larger
// (a 4K screen at 200 %), the window shows each of its pixels as a square
// block of scale x scale, so the game is as large as the desktop's own
// programs and not a single drawn pixel changes. One rule for every system:
// only where the desktop's factor comes from differs (os/DisplayScale.h).

#include <string>
#include <string_view>

namespace qw {

inline constexpr int LargestScale = 8;
// The setting with which a player chooses the scale, on every system.
inline constexpr const char* ScaleVariable = "QW_SCALE";

struct PixelSize {
  int width = 0, height = 0;
};

struct ScaleChoice {
  int scale = 1;
  // A refused setting, as a line for standard error; empty when none was.
  std::string refusal;
};

// The whole number nearest to a desktop's factor (a half rounds up), from 1
// to LargestScale whatever the factor: below 1, NaN and infinity included.
int NearestScale(double factor);

// `setting` is the value of QW_SCALE, nullptr when it is unset: a whole number
// from 1 to LargestScale; anything else, the empty text included, is refused
// with a message that quotes it as a short excerpt of printable characters,
// and the scale is 1. Unset, the scale is the whole number
// nearest to the desktop's `factor` (a half rounds up: 1.5 gives 2), at least
// 1. Either way it is made smaller while the enlarged `picture` with the
// window's `frame` around it would not fit into the screen's `usable` area.
ScaleChoice ChooseScale(const char* setting, double factor, PixelSize picture, PixelSize frame,
                        PixelSize usable);

}  // namespace qw
