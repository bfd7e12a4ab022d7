#pragma once

// Where an X11 desktop keeps its scale factor, read from given values so that
// the order of the sources can be checked without a display.

#include <optional>
#include <string_view>

#include "platform/WindowScale.h"

namespace qw {

// GDK_SCALE when it is a whole number of at least 1 (`gdkScale`, nullptr when
// unset; GTK programs scale by it, and so does the game); else the Xft.dpi
// resource of the X server (`resources`, its RESOURCE_MANAGER text, nullptr
// when it has none) over the 96 dpi of an unscaled desktop, which is what the
// desktops set for their scaling; else 1.
double DesktopFactor(const char* gdkScale, const char* resources);

// The value of the Xft.dpi line in the X server's resources, when it is a
// finite number above 0.
std::optional<double> XftDpi(std::string_view resources);

// The frame the usual window managers draw around a window (a title bar and
// thin borders) on a desktop of this factor: the window manager draws it
// only once the window is shown, too late to choose the window's size.
PixelSize UsualFrame(double factor);

}  // namespace qw
