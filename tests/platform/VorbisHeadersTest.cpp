#include "platform/sdl/VorbisHeaders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace qw {
namespace {

// A third of a second of mono at 44.1 kHz in three pages:
//   page 1 at 0: the identification header at 28 (channels at 39, rate at
//     40, block sizes at 56, framing at 57);
//   page 2 at 58: the comment header at 99 (vendor length at 106, comment
//     count at 162, framing at 166), then the setup header from 167 on;
//   page 3 at 3356, the last: the audio, its granule position at 3362.
std::vector<unsigned char> Ton() {
  std::ifstream file(QW_PLATFORM_DATA_DIR "/ton.ogg", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(VorbisHeaders, AWholeStreamGivesItsChannelsRateAndLength) {
  const std::optional<VorbisStream> stream = ReadVorbisHeaders(Ton());
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->channels, 1);
  EXPECT_EQ(stream->rate, 44100);
  EXPECT_EQ(stream->frames, 13230);
}

TEST(VorbisHeaders, AFaultInThePagesOrHeadersRefusesTheStream) {
  const struct {
    const char* what;
    std::size_t at;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"no capture pattern", 3, {'Z'}},
      {"page version 1", 4, {1}},
      {"first page not marked first", 5, {0}},
      {"identification of 29 bytes", 27, {29}},
      {"identification of another type", 28, {2}},
      {"identification not from vorbis", 29, {'V'}},
      {"Vorbis version 1", 35, {1}},
      {"no channels", 39, {0}},
      {"rate 0", 40, {0, 0, 0, 0}},
      {"short blocks longer than long ones", 56, {0x8b}},
      {"blocks of 32 samples", 56, {0xb5}},
      {"blocks of 16384 samples", 56, {0xe8}},
      {"identification without framing bit", 57, {0}},
      {"second page continues a finished packet", 63, {1}},
      {"comment header of another type", 99, {4}},
      {"vendor text one byte beyond the packet", 106, {58}},
      {"one comment more than the packet holds", 162, {1}},
      {"comment header without framing bit", 166, {0}},
      {"setup header of another type", 167, {4}},
      {"a later page marked first", 3361, {6}},
      {"last page not marked last", 3361, {0}},
      {"a later page of another stream", 3370, {0}},
      {"last page without a position", 3362, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
  };
  const std::vector<unsigned char> ton = Ton();
  ASSERT_EQ(ton.size(), 4153u);
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = ton;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
    ASSERT_NE(bytes, ton) << c.what << ": changes nothing";
    EXPECT_FALSE(ReadVorbisHeaders(bytes)) << c.what;
  }
}

TEST(VorbisHeaders, AStreamCutOffOrWithMoreAfterItsLastPageIsRefused) {
  const std::vector<unsigned char> ton = Ton();
  std::vector<unsigned char> longer = ton;
  longer.push_back(0);
  for (const std::vector<unsigned char>& bytes : {
           std::vector<unsigned char>(ton.begin(), ton.begin() + 3356),  // whole pages, the last one missing
           std::vector<unsigned char>(ton.begin(), ton.begin() + 3356 + 26),  // in a page header
           std::vector<unsigned char>(ton.begin(), ton.end() - 1),            // in a page's bytes
           longer,
           std::vector<unsigned char>{},
       }) {
    EXPECT_FALSE(ReadVorbisHeaders(bytes)) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace qw
