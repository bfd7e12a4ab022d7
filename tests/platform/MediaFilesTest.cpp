#include "platform/sdl/MediaFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace qw {
namespace {

TEST(MediaFiles, PicturesDecodeWithTheirSizeAndAlphaWhereTheFileHasIt) {
  struct Case {
    const char* file;
    int width, height, channels;
  };
  const Case cases[] = {
      {"Brett.png", 407, 338, 4},
      {"Schalter.jpg", 92, 53, 3},
      {"Stein.jpg", 108, 54, 3},
  };
  for (const Case& c : cases) {
    const DecodedPicture picture = DecodePictureFile(std::string(QW_MEDIA_DIR "/") + c.file);
    ASSERT_TRUE(picture.pixels) << c.file;
    EXPECT_EQ(picture.width, c.width) << c.file;
    EXPECT_EQ(picture.height, c.height) << c.file;
    EXPECT_EQ(picture.channels, c.channels) << c.file;
  }
}

TEST(MediaFiles, AMissingFileOrAnotherKindOfFileGivesNoPixels) {
  // "": the media folder itself, which a stream opens like a file.
  for (const char* file : {"/Fehlt.png", "/Siegklang.ogg", ""}) {
    EXPECT_FALSE(DecodePictureFile(std::string(QW_MEDIA_DIR) + file).pixels) << file;
  }
  EXPECT_TRUE(ReadWholeFile(QW_MEDIA_DIR "/Fehlt.png").empty());
}

}  // namespace
}  // namespace qw
