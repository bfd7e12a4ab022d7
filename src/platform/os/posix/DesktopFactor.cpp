#include "platform/os/posix/DesktopFactor.h"

#include <charconv>
#include <cmath>

namespace qw {

namespace {

constexpr double UnscaledDpi = 96.0;

// At an unscaled desktop; enlarged with the desktop.
constexpr PixelSize UsualFrameAtOne{8, 40};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// A number and nothing else around it; from_chars reads it the same in every
// locale.
std::optional<double> NumberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int> WholeNumberOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> XftDpi(std::string_view resources) {
  // One resource a line, "name:<tab>value", as xrdb writes them.
  constexpr std::string_view Name = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = Trimmed(resources.substr(0, end));
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
    if (line.substr(0, Name.size()) != Name) continue;
    const std::optional<double> dpi = NumberOf(Trimmed(line.substr(Name.size())));
    // "inf" and "1e400" read as numbers too, and scale nothing.
    if (dpi && std::isfinite(*dpi) && *dpi > 0) return dpi;
    return std::nullopt;
  }
  return std::nullopt;
}

double DesktopFactor(const char* gdkScale, const char* resources) {
  if (gdkScale) {
    // GTK itself ignores a GDK_SCALE that is not a whole number; so does the game.
    if (const std::optional<int> scale = WholeNumberOf(gdkScale); scale && *scale >= 1) return *scale;
  }
  if (resources) {
    if (const std::optional<double> dpi = XftDpi(resources)) return *dpi / UnscaledDpi;
  }
  return 1.0;
}

PixelSize UsualFrame(double factor) {
  const int scale = NearestScale(factor);
  return {UsualFrameAtOne.width * scale, UsualFrameAtOne.height * scale};
}

}  // namespace qw
