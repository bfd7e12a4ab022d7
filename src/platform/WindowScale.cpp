#include "platform/WindowScale.h"

#include <cmath>

#include "platform/ErrorText.h"

namespace qw {

namespace {

// A whole number from 1 to LargestScale, written as digits only.
int ScaleOf(std::string_view text) {
  if (text.empty() || text.size() > 3) return 0;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value <= LargestScale ? value : 0;
}

// A setting as a message may quote it: the first few characters, each byte
// that is not printable ASCII (a terminal's control codes among them) as "?".
std::string Excerpt(std::string_view text) {
  constexpr std::size_t Longest = 16;
  std::string excerpt;
  for (const char c : text.substr(0, Longest)) excerpt += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > Longest) excerpt += "...";
  return excerpt;
}

bool Fits(int scale, PixelSize picture, PixelSize frame, PixelSize usable) {
  return picture.width * scale + frame.width <= usable.width &&
         picture.height * scale + frame.height <= usable.height;
}

}  // namespace

int NearestScale(double factor) {
  // NaN and factors below one (a desktop set smaller than usual) give 1: the
  // picture is never shown smaller than drawn. Compared before converting:
  // a factor beyond int would not convert.
  if (!(factor >= 1.0)) return 1;
  if (factor >= LargestScale) return LargestScale;
  return static_cast<int>(std::floor(factor + 0.5));
}

ScaleChoice ChooseScale(const char* setting, double factor, PixelSize picture, PixelSize frame,
                        PixelSize usable) {
  ScaleChoice choice;
  if (setting) {
    choice.scale = ScaleOf(setting);
    if (choice.scale == 0) {
      choice.refusal = ScaleRefusal(Excerpt(setting));
      choice.scale = 1;
      return choice;
    }
  } else {
    choice.scale = NearestScale(factor);
  }
  // Scale 1 always stands: a screen smaller than the picture itself still
  // shows what it can.
  while (choice.scale > 1 && !Fits(choice.scale, picture, frame, usable)) --choice.scale;
  return choice;
}

}  // namespace qw
