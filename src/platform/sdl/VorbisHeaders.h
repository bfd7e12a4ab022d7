#pragma once

// The framing and the three headers of an Ogg Vorbis file, checked by the
// game's own code before stb_vorbis sees a byte of it: stb_vorbis takes the
// lengths in the comment header at their word and reads or allocates
// whatever they claim, far beyond a damaged file's end. Nothing here decodes
// a sample, and nothing knows SDL.

#include <cstdint>
#include <optional>
#include <span>

namespace qw {

struct VorbisStream {
  int channels = 0;
  int rate = 0;             // sample frames a second
  std::int64_t frames = 0;  // the whole stream's length, as its last page says
};

// The stream's numbers, or nothing unless the bytes are exactly one whole Ogg
// Vorbis stream whose pages and headers hold together (see the .cpp).
std::optional<VorbisStream> ReadVorbisHeaders(std::span<const unsigned char> file);

}  // namespace qw
