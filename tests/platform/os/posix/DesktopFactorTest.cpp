#include "platform/os/posix/DesktopFactor.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

// What an X11 desktop says about its scale, in the order the game asks:
// GDK_SCALE, then the X server's Xft.dpi over 96, then 1.
TEST(DesktopFactor, GdkScaleThenXftDpiThenOne) {
  struct Case {
    const char* what;
    const char* gdkScale;
    const char* resources;
    double factor;
  };
  const Case cases[] = {
      {"nothing set", nullptr, nullptr, 1.0},
      {"no Xft.dpi among the resources", nullptr, "Xcursor.size:\t24\n", 1.0},
      {"Xft.dpi doubled", nullptr, "Xft.dpi:\t192\n", 2.0},
      {"Xft.dpi among others", nullptr,
       "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {"last line without its end", nullptr, "Xft.antialias:\t1\nXft.dpi: 120", 1.25},
      {"a fraction", nullptr, "Xft.dpi:\t96.5\n", 96.5 / 96},
      {"Xft.dpi that is no number", nullptr, "Xft.dpi:\tgross\n", 1.0},
      {"Xft.dpi of 0", nullptr, "Xft.dpi:\t0\n", 1.0},
      {"Xft.dpi infinite", nullptr, "Xft.dpi:\tinf\n", 1.0},
      {"Xft.dpi beyond double", nullptr, "Xft.dpi:\t1e400\n", 1.0},
      {"Xft.dpi not a number", nullptr, "Xft.dpi:\tnan\n", 1.0},
      {"another resource's dpi", nullptr, "Xft.dpiX:\t192\nXterm.dpi:\t192\n", 1.0},
      {"GDK_SCALE first", "2", "Xft.dpi:\t96\n", 2.0},
      {"GDK_SCALE 3", "3", nullptr, 3.0},
      {"GDK_SCALE no whole number", "1.5", "Xft.dpi:\t192\n", 2.0},
      {"GDK_SCALE empty", "", "Xft.dpi:\t192\n", 2.0},
      {"GDK_SCALE 0", "0", "Xft.dpi:\t144\n", 1.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DesktopFactor(c.gdkScale, c.resources), c.factor) << c.what;
}

// The frame grows with the desktop, and stays an ordinary size whatever
// factor a desktop claims.
TEST(DesktopFactor, TheUsualFrameOfAnyFactor) {
  const struct {
    double factor;
    int width, height;
  } cases[] = {
      {1.0, 8, 40},          {2.0, 16, 80}, {0.5, 8, 40}, {268435456.0, 64, 320},  // GDK_SCALE=268435456
      {1e300 / 96, 64, 320},                                                       // Xft.dpi: 1e300
  };
  for (const auto& c : cases) {
    const PixelSize frame = UsualFrame(c.factor);
    EXPECT_EQ(frame.width, c.width) << c.factor;
    EXPECT_EQ(frame.height, c.height) << c.factor;
  }
}

}  // namespace
}  // namespace qw
