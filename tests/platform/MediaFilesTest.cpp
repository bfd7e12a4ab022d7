#include "platform/sdl/MediaFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qw {
namespace {

const std::string NoPicture = "Die Datei ist kein lesbares PNG- oder JPEG-Bild.";
const std::string PictureTooLarge = "Das Bild ist groesser als 2048 x 2048 Pixel.";
const std::string NoSound = "Die Datei ist kein lesbarer Ogg-Vorbis-Klang.";
const std::string SoundTooLong = "Der Klang ist laenger als eine Minute.";

std::vector<unsigned char> Media(const std::string& file) {
  return ReadMediaFile(QW_MEDIA_DIR "/" + file).bytes;
}

TEST(MediaFiles, PicturesDecodeWithTheirSizeAndAlphaWhereTheFileHasIt) {
  struct Case {
    const char* file;
    int width, height, channels;
  };
  const Case cases[] = {
      {QW_MEDIA_DIR "/Brett.png", 407, 338, 4},
      {QW_MEDIA_DIR "/Schalter.jpg", 92, 53, 3},
      {QW_MEDIA_DIR "/Stein.jpg", 108, 54, 3},
      // The largest the game takes: a pixel more is refused (data/broken).
      {QW_PLATFORM_DATA_DIR "/largest-2048.png", 2048, 2048, 4},
      {QW_PLATFORM_DATA_DIR "/largest-2048.jpg", 2048, 2048, 3},
  };
  for (const Case& c : cases) {
    const DecodedPicture picture = DecodePictureFile(c.file);
    ASSERT_TRUE(picture.pixels) << c.file << ": " << picture.failure;
    EXPECT_EQ(picture.failure, "") << c.file;
    EXPECT_EQ(picture.width, c.width) << c.file;
    EXPECT_EQ(picture.height, c.height) << c.file;
    EXPECT_EQ(picture.channels, c.channels) << c.file;
  }
}

TEST(MediaFiles, SoundsPassTheCheckAndDecodeToTheLengthTheirLastPageGives) {
  struct Case {
    const char* file;
    int frames;
  };
  for (const Case& c : {Case{"Einwurfklang.ogg", 14112}, Case{"Siegklang.ogg", 55125}}) {
    const std::vector<unsigned char> file = Media(c.file);
    EXPECT_EQ(CheckSound(file), "") << c.file;
    const DecodedSound sound = DecodeSound(file);
    ASSERT_TRUE(sound.samples) << c.file << ": " << sound.failure;
    EXPECT_EQ(sound.frames, c.frames) << c.file;
    EXPECT_EQ(sound.channels, 1) << c.file;
    EXPECT_EQ(sound.rate, 44100) << c.file;
  }
}

// A decoder would go on through every packet there is; the stream ends where
// its last page says, here long before its packets do.
TEST(MediaFiles, ASoundEndsWhereItsLastPageSays) {
  const DecodedSound sound =
      DecodeSound(ReadMediaFile(QW_BROKEN_DIR "/ogg-ends-after-1000-frames.ogg").bytes);
  EXPECT_EQ(sound.failure, "");
  EXPECT_EQ(sound.frames, 1000);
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

TEST(MediaFiles, OnlyAnOggVorbisStreamWithItsHeadersIsASound) {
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
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSound(c.bytes), NoSound) << c.what;
    EXPECT_EQ(DecodeSound(c.bytes).failure, NoSound) << c.what;
  }
}

// Damaged and hostile files (data/broken, made by make_broken.py or found by
// the fuzzer, MediaFuzz.cpp), each through the functions the game decodes
// with: each of them once took the game seconds and gigabytes, crashed it,
// or showed a broken picture. Each is refused for its reason, quickly, but
// for a sound that only ends early, which plays ("" below).
TEST(MediaFiles, BrokenFilesAreRefusedQuicklyWithTheirReason) {
  const std::map<std::string, std::string> broken = {
      {"fuzz-ogg-code-of-31-bits.ogg", NoSound},
      {"fuzz-ogg-codebook-lattice-infinite.ogg", NoSound},
      {"fuzz-ogg-codebook-lattice-overflow.ogg", NoSound},
      {"fuzz-ogg-samples-beyond-16-bits.ogg", NoSound},
      {"jpeg-190-scans.jpg", NoPicture},
      {"jpeg-cut-in-scan.jpg", NoPicture},
      {"jpeg-huge-cut-after-scan-header.jpg", PictureTooLarge},
      {"ogg-codebook-lattice-40-dimensions.ogg", NoSound},
      {"ogg-codebook-too-many-values.ogg", NoSound},
      {"ogg-codebooks-of-16-million-entries.ogg", NoSound},
      {"ogg-comment-count.ogg", NoSound},
      {"ogg-comment-length.ogg", NoSound},
      {"ogg-ends-after-1000-frames.ogg", ""},
      {"ogg-identification-only.ogg", NoSound},
      {"ogg-longer-than-a-minute.ogg", SoundTooLong},
      {"ogg-stereo-longer-than-a-minute.ogg", SoundTooLong},
      {"ogg-nine-channels.ogg", NoSound},
      {"ogg-two-streams.ogg", NoSound},
      {"ogg-vendor-length-2gb.ogg", NoSound},
      {"ogg-vendor-length.ogg", NoSound},
      {"png-101-text-chunks.png", NoPicture},
      {"png-8192-square.png", PictureTooLarge},
      {"png-chunk-length.png", NoPicture},
      {"png-cut-in-data.png", NoPicture},
      {"png-huge-header.png", PictureTooLarge},
      {"png-one-pixel-inflating-to-16-mb.png", NoPicture},
      {"png-text-inflating-to-2-mb.png", NoPicture},
  };
  const std::filesystem::path folder = QW_BROKEN_DIR;
  std::set<std::string> seen;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".py") continue;
    seen.insert(name);
    const auto expected = broken.find(name);
    if (expected == broken.end()) {
      ADD_FAILURE() << name << " is in " << folder << " but not in the table";
      continue;
    }
    const std::vector<unsigned char> file = ReadMediaFile(entry.path().string()).bytes;
    ASSERT_FALSE(file.empty()) << name;
    const auto start = std::chrono::steady_clock::now();
    if (entry.path().extension() == ".ogg") {
      EXPECT_EQ(CheckSound(file), expected->second) << name;
      const DecodedSound sound = DecodeSound(file);
      EXPECT_EQ(static_cast<bool>(sound.samples), expected->second.empty()) << name;
      EXPECT_EQ(sound.failure, expected->second) << name;
    } else {
      const DecodedPicture picture = DecodePictureBytes(file);
      EXPECT_FALSE(picture.pixels) << name;
      EXPECT_EQ(picture.failure, expected->second) << name;
    }
    // Milliseconds, in fact; the bound leaves room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << name;
  }
  for (const auto& [name, failure] : broken) EXPECT_TRUE(seen.count(name)) << name << " is missing";
}

}  // namespace
}  // namespace qw
