#include "platform/WindowScale.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace qw {
namespace {

constexpr PixelSize Picture{504, 396};
constexpr PixelSize NoFrame{0, 0};
constexpr PixelSize Frame{8, 40};

struct Case {
  const char* what;
  const char* setting;  // QW_SCALE; nullptr: unset
  double factor;
  PixelSize frame;
  PixelSize usable;
  int scale;
  bool refused;
};

// The whole number nearest to the desktop's factor, a half rounding up, made
// smaller until the window fits; QW_SCALE in place of the factor, refused
// unless it is a whole number from 1 to 8.
const Case Cases[] = {
    {"unscaled desktop", nullptr, 1.0, Frame, {1280, 1024}, 1, false},
    {"200 %", nullptr, 2.0, Frame, {3840, 2160}, 2, false},
    {"125 % stays 1", nullptr, 1.25, Frame, {3840, 2160}, 1, false},
    {"a half rounds up", nullptr, 1.5, Frame, {3840, 2160}, 2, false},
    {"just below a half", nullptr, 1.49, Frame, {3840, 2160}, 1, false},
    {"250 % rounds up", nullptr, 2.5, Frame, {3840, 2160}, 3, false},
    {"175 %", nullptr, 1.75, Frame, {3840, 2160}, 2, false},
    {"smaller than usual", nullptr, 0.75, Frame, {3840, 2160}, 1, false},
    {"no factor at all", nullptr, 0.0, Frame, {3840, 2160}, 1, false},
    {"never above 8", nullptr, 20.0, NoFrame, {100000, 100000}, 8, false},
    // Fitting: 1008 x 792 needs 800 rows with this frame.
    {"fits exactly", nullptr, 2.0, {8, 8}, {1016, 800}, 2, false},
    {"one row short", nullptr, 2.0, {8, 8}, {1016, 799}, 1, false},
    {"one column short", nullptr, 2.0, {8, 8}, {1015, 800}, 1, false},
    {"the frame counts", nullptr, 2.0, Frame, {1280, 800}, 1, false},
    {"falls back to the largest that fits", nullptr, 3.0, Frame, {1920, 1080}, 2, false},
    {"1024 x 768 holds only 1", "3", 1.0, NoFrame, {1024, 768}, 1, false},
    {"a screen smaller than the picture", nullptr, 2.0, Frame, {320, 240}, 1, false},
    // QW_SCALE beats the desktop, both ways, and still has to fit.
    {"setting above the desktop", "3", 1.0, Frame, {3840, 2160}, 3, false},
    {"setting below the desktop", "1", 2.0, Frame, {3840, 2160}, 1, false},
    {"setting 8", "8", 1.0, NoFrame, {4032, 3168}, 8, false},
    {"setting that does not fit", "3", 1.0, Frame, {1280, 1024}, 2, false},
    {"leading zero", "02", 1.0, Frame, {3840, 2160}, 2, false},
    {"0", "0", 2.0, Frame, {3840, 2160}, 1, true},
    {"9", "9", 2.0, Frame, {3840, 2160}, 1, true},
    {"2x", "2x", 2.0, Frame, {3840, 2160}, 1, true},
    {"empty", "", 2.0, Frame, {3840, 2160}, 1, true},
    {"space", " 2", 2.0, Frame, {3840, 2160}, 1, true},
    {"negative", "-2", 2.0, Frame, {3840, 2160}, 1, true},
    {"fraction", "1.5", 2.0, Frame, {3840, 2160}, 1, true},
    {"huge", "99999999999", 2.0, Frame, {3840, 2160}, 1, true},
};

TEST(WindowScale, ChoosesTheWholeScaleThatFits) {
  for (const Case& c : Cases) {
    const ScaleChoice choice = ChooseScale(c.setting, c.factor, Picture, c.frame, c.usable);
    EXPECT_EQ(choice.scale, c.scale) << c.what;
    EXPECT_EQ(!choice.refusal.empty(), c.refused) << c.what << ": " << choice.refusal;
  }
}

// A refused setting is named in one line, with what is allowed.
TEST(WindowScale, ARefusalSaysWhatWasGivenAndWhatIsAllowed) {
  EXPECT_EQ(ChooseScale("2x", 1.0, Picture, Frame, {3840, 2160}).refusal,
            "QW_SCALE=\"2x\" gilt nicht: erlaubt ist eine ganze Zahl von 1 bis 8. "
            "Das Fenster zeigt das Spiel in einfacher Groesse.\n");
}

// A setting is quoted as a short excerpt: a terminal's control codes or a
// value of 100 kB never reach standard error as they are.
TEST(WindowScale, ARefusalQuotesOnlyAShortPrintableExcerpt) {
  EXPECT_EQ(ChooseScale("\x1b]0;x\a\x1b[2J", 1.0, Picture, Frame, {3840, 2160}).refusal,
            "QW_SCALE=\"?]0;x??[2J\" gilt nicht: erlaubt ist eine ganze Zahl von 1 bis 8. "
            "Das Fenster zeigt das Spiel in einfacher Groesse.\n");
  const std::string huge(100000, '7');
  EXPECT_EQ(ChooseScale(huge.c_str(), 1.0, Picture, Frame, {3840, 2160}).refusal,
            "QW_SCALE=\"7777777777777777...\" gilt nicht: erlaubt ist eine ganze Zahl von 1 bis 8. "
            "Das Fenster zeigt das Spiel in einfacher Groesse.\n");
}

// Any factor at all gives a scale from 1 to 8, without overflow.
TEST(WindowScale, NearestScaleOfAnyFactor) {
  const struct {
    double factor;
    int scale;
  } cases[] = {
      {1.0, 1},         {1.5, 2},    {2.49, 2},
      {0.0, 1},         {-1e300, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
      {268435456.0, 8}, {1e300, 8},  {std::numeric_limits<double>::infinity(), 8},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestScale(c.factor), c.scale) << c.factor;
}

}  // namespace
}  // namespace qw
