#include "platform/sdl/MediaFiles.h"

#include "platform/sdl/Decoders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The check at loading reads a sound's headers only (a file cut after them
// still plays what it has); what it refuses would not decode at all.
TEST(MediaFiles, OnlyAWholeOggVorbisStreamIsAReadableSound) {
  const std::vector<unsigned char> sound = ReadWholeFile(QW_MEDIA_DIR "/Siegklang.ogg");
  ASSERT_GT(sound.size(), 4000u);
  const std::vector<unsigned char> picture = ReadWholeFile(QW_MEDIA_DIR "/Stein.jpg");
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
    bool readable;
  } cases[] = {
      {"the victory sound", sound, true},
      {"its first 100 bytes", {sound.begin(), sound.begin() + 100}, false},
      {"a picture", picture, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VorbisReadable(c.bytes.data(), static_cast<int>(c.bytes.size())) != 0, c.readable) << c.what;
  }
}

}  // namespace
}  // namespace qw
