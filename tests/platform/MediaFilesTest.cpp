#include "platform/sdl/MediaFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qw {
namespace {

const std::string NoPicture = "Die Datei ist kein lesbares PNG- oder JPEG-Bild.";
const std::string NoSound = "Die Datei ist kein lesbarer Ogg-Vorbis-Klang.";

std::vector<unsigned char> Media(const std::string& file) {
  return ReadMediaFile(QW_MEDIA_DIR "/" + file).bytes;
}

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
    ASSERT_TRUE(picture.pixels) << c.file << ": " << picture.failure;
    EXPECT_EQ(picture.failure, "") << c.file;
    EXPECT_EQ(picture.width, c.width) << c.file;
    EXPECT_EQ(picture.height, c.height) << c.file;
    EXPECT_EQ(picture.channels, c.channels) << c.file;
  }
}

// What is not a media file at all, before any decoding.
TEST(MediaFiles, AFileThatCannotBeReadIsRefusedWithTheReason) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "qw-media-files";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "leer.png").close();
  // Sparse: it takes no room on the disk, and it is refused before it is read.
  std::ofstream(folder / "riesig.png").close();
  std::filesystem::resize_file(folder / "riesig.png", MaxMediaFileBytes + 1);

  const struct {
    std::string path;
    std::string failure;
  } cases[] = {
      {QW_MEDIA_DIR "/Fehlt.png", "Die Datei fehlt."},
      {QW_MEDIA_DIR, "Die Datei fehlt."},  // a folder, which a stream opens like a file
      {(folder / "leer.png").string(), "Die Datei ist leer."},
      {(folder / "riesig.png").string(), "Die Datei ist groesser als 16 MB."},
      {QW_MEDIA_DIR "/Siegklang.ogg", NoPicture},
  };
  for (const auto& c : cases) {
    const DecodedPicture picture = DecodePictureFile(c.path);
    EXPECT_FALSE(picture.pixels) << c.path;
    EXPECT_EQ(picture.failure, c.failure) << c.path;
  }
  EXPECT_TRUE(ReadMediaFile(QW_MEDIA_DIR "/Fehlt.png").bytes.empty());
  std::filesystem::remove_all(folder);
}

TEST(MediaFiles, OnlyAWholeOggVorbisStreamIsASound) {
  const std::vector<unsigned char> sound = Media("Siegklang.ogg");
  ASSERT_GT(sound.size(), 4000u);
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"its first 100 bytes", {sound.begin(), sound.begin() + 100}},
      {"a picture", Media("Stein.jpg")},
      {"nothing", {}},
  };
  EXPECT_EQ(CheckSound(sound), "");
  for (const auto& c : cases) EXPECT_EQ(CheckSound(c.bytes), NoSound) << c.what;
}

}  // namespace
}  // namespace qw
