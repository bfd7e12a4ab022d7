#include "platform/sdl/MediaFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace qw {
namespace {

const std::string Brett = QW_MEDIA_DIR "/Brett.png";
const std::string Stein = QW_MEDIA_DIR "/Stein.jpg";
const std::string Schalter = QW_MEDIA_DIR "/Schalter.jpg";

struct Size {
  int width, height, channels;
  friend bool operator==(const Size&, const Size&) = default;
};
Size SizeOf(const DecodedPicture& picture) {
  EXPECT_TRUE(picture.pixels);
  return {picture.width, picture.height, picture.channels};
}

// Each announced picture is handed to the load that asks for it, in any
// order; a picture asked for again, or never announced, is decoded anew.
TEST(PictureReadAhead, GivesEachLoadItsOwnPicture) {
  PictureReadAhead ahead;
  ahead.Start({Brett, Stein});
  EXPECT_EQ(SizeOf(ahead.Take(Stein)), (Size{108, 54, 3}));
  EXPECT_EQ(SizeOf(ahead.Take(Schalter)), (Size{92, 53, 3}));
  EXPECT_EQ(SizeOf(ahead.Take(Brett)), (Size{407, 338, 4}));
  EXPECT_EQ(SizeOf(ahead.Take(Brett)), (Size{407, 338, 4}));
}

TEST(PictureReadAhead, AMissingOrBrokenFileGivesNoPixels) {
  PictureReadAhead ahead;
  const std::string missing = QW_MEDIA_DIR "/Fehlt.png";
  const std::string sound = QW_MEDIA_DIR "/Siegklang.ogg";
  ahead.Start({missing, sound});
  EXPECT_FALSE(ahead.Take(sound).pixels);
  EXPECT_FALSE(ahead.Take(missing).pixels);
  EXPECT_FALSE(ahead.Take("").pixels);
}

TEST(PictureReadAhead, WithoutAnnouncementEveryPictureDecodesWhenAsked) {
  PictureReadAhead ahead;
  EXPECT_EQ(SizeOf(ahead.Take(Stein)), (Size{108, 54, 3}));
}

}  // namespace
}  // namespace qw
