// What an Ogg Vorbis file must look like before the decoder may read it.
//
// 1. Pages. The file is a run of whole pages and nothing else. A page is
//      "OggS", version 0, flags (1 = it goes on with the packet of the page
//      before, 2 = first page, 4 = last page), granule position (64 bits,
//      for Vorbis the number of sample frames up to the page's last packet),
//      serial number, sequence number, checksum (32 bits each),
//      segment count n (8 bits), n segment lengths (8 bits each),
//      then the segments' bytes,
//    numbers little-endian. A segment shorter than 255 bytes ends a packet;
//    one of 255 bytes goes on in the next segment, on the next page if need
//    be. All pages belong to one stream (one serial number); the first is
//    marked first, the last marked last, and it ends the file.
// 2. The first three packets are the headers. Each begins with its type
//    (1, 3, 5) and "vorbis".
//    a. Identification, alone on the first page, 30 bytes: version 0, the
//       number of channels, the sample rate, three bit rates, the two block
//       sizes as powers of two (6 to 13, the short one no longer than the
//       long one) in one byte, and a byte whose lowest bit is set.
//    b. Comment: the vendor's text (32-bit length, then the text), the
//       number of comments (32 bits), each comment as length and text, and a
//       byte whose lowest bit is set. Every length must fit in what is left
//       of the packet: these are the lengths a decoder believes.
//    c. Setup: the number of codebooks less one (8 bits), then each
//       codebook, then the decoder's other tables, which the decoder reads
//       within its bounded memory (VorbisMemoryBytes, Decoders.h). The
//       codebooks are read here too, because stb_vorbis works out the size
//       of their tables in int and float arithmetic that overflows for
//       absurd ones: see ReadCodebook.
// 3. The stream's length is the granule position of the last page.
//
// The checksums are not checked: the checks above must stand without them.

#include "platform/sdl/VorbisHeaders.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace qw {

namespace {

constexpr std::size_t PageHeaderBytes = 27;
constexpr unsigned char Continued = 1, FirstPage = 2, LastPage = 4;
constexpr std::size_t IdentificationBytes = 30;

std::uint32_t Le32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

std::int64_t Le64(const unsigned char* bytes) {
  return static_cast<std::int64_t>(std::uint64_t{Le32(bytes)} | std::uint64_t{Le32(bytes + 4)} << 32);
}

struct Page {
  unsigned char flags = 0;
  std::int64_t granule = 0;
  std::uint32_t serial = 0;
  std::span<const unsigned char> lacing;  // the segment lengths
  std::span<const unsigned char> body;    // the segments' bytes
};

// The page at the start of `rest`, or nothing when it is no whole page.
std::optional<Page> ReadPage(std::span<const unsigned char> rest) {
  if (rest.size() < PageHeaderBytes || std::memcmp(rest.data(), "OggS", 4) != 0 || rest[4] != 0) {
    return std::nullopt;
  }
  Page page;
  page.flags = rest[5];
  page.granule = Le64(&rest[6]);
  page.serial = Le32(&rest[14]);
  const std::size_t segments = rest[26];
  if (rest.size() - PageHeaderBytes < segments) return std::nullopt;
  page.lacing = rest.subspan(PageHeaderBytes, segments);
  std::size_t bodyBytes = 0;
  for (unsigned char length : page.lacing) bodyBytes += length;
  if (rest.size() - PageHeaderBytes - segments < bodyBytes) return std::nullopt;
  page.body = rest.subspan(PageHeaderBytes + segments, bodyBytes);
  return page;
}

// Reads a header packet front to back; any read past its end spoils it.
class PacketReader {
 public:
  explicit PacketReader(std::span<const unsigned char> packet) : rest_(packet) {}

  bool Fine() const { return fine_; }
  std::size_t Left() const { return rest_.size(); }

  unsigned Byte() {
    if (!Has(1)) return 0;
    const unsigned byte = rest_[0];
    rest_ = rest_.subspan(1);
    return byte;
  }
  std::uint32_t Word() {
    if (!Has(4)) return 0;
    const std::uint32_t word = Le32(rest_.data());
    rest_ = rest_.subspan(4);
    return word;
  }
  void Skip(std::uint32_t count) {
    if (Has(count)) rest_ = rest_.subspan(count);
  }
  // The packet type and "vorbis" that begin every header.
  bool Header(unsigned type) {
    const bool vorbis = Has(7) && rest_[0] == type && std::memcmp(&rest_[1], "vorbis", 6) == 0;
    Skip(7);
    return vorbis;
  }

 private:
  bool Has(std::size_t count) {
    if (rest_.size() < count) fine_ = false;
    return fine_;
  }
  std::span<const unsigned char> rest_;
  bool fine_ = true;
};

// 2a: channels and rate, or nothing.
std::optional<VorbisStream> ReadIdentification(std::span<const unsigned char> packet) {
  PacketReader reader(packet);
  if (!reader.Header(1) || reader.Word() != 0) return std::nullopt;
  VorbisStream stream;
  stream.channels = static_cast<int>(reader.Byte());
  const std::uint32_t rate = reader.Word();
  reader.Skip(12);  // the bit rates, which nothing here needs
  const unsigned blockSizes = reader.Byte();
  const unsigned shortBlock = blockSizes & 15, longBlock = blockSizes >> 4;
  const bool framed = (reader.Byte() & 1) != 0;
  if (!reader.Fine() || !framed || stream.channels == 0 || rate == 0 || rate > INT32_MAX) return std::nullopt;
  if (shortBlock < 6 || longBlock > 13 || shortBlock > longBlock) return std::nullopt;
  stream.rate = static_cast<int>(rate);
  return stream;
}

// 2b: every length within the packet: a read past its end spoils the reader.
bool CommentsFit(std::span<const unsigned char> packet) {
  PacketReader reader(packet);
  if (!reader.Header(3)) return false;
  reader.Skip(reader.Word());  // the vendor's text
  const std::uint32_t comments = reader.Word();
  for (std::uint32_t i = 0; i < comments && reader.Fine(); ++i) reader.Skip(reader.Word());
  const bool framed = (reader.Byte() & 1) != 0;
  return reader.Fine() && framed;
}

// Reads the setup header's bits as Vorbis packs them: each number from the
// lowest unread bit of a byte upward. A read past the end spoils it.
class BitReader {
 public:
  explicit BitReader(std::span<const unsigned char> packet) : packet_(packet) {}

  bool Fine() const { return fine_; }
  std::uint64_t Left() const { return packet_.size() * std::uint64_t{8} - at_; }

  std::uint32_t Bits(unsigned count) {
    if (count > Left()) fine_ = false;
    if (!fine_) return 0;
    std::uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i, ++at_) {
      value |= std::uint32_t{(packet_[at_ / 8] >> (at_ % 8)) & 1u} << i;
    }
    return value;
  }
  void Skip(std::uint64_t count) {
    if (count > Left()) fine_ = false;
    if (fine_) at_ += count;
  }

 private:
  std::span<const unsigned char> packet_;
  std::uint64_t at_ = 0;
  bool fine_ = true;
};

// The number of bits a value takes: 0 for 0, 1 for 1, 2 for 2 and 3, ...
unsigned BitsOf(std::uint32_t value) {
  unsigned bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

// base to the power, or anything above `cap` as cap + 1.
std::uint64_t PowerUpTo(std::uint64_t base, unsigned power, std::uint64_t cap) {
  std::uint64_t result = 1;
  for (unsigned i = 0; i < power; ++i) {
    if (base != 0 && result > cap / base) return cap + 1;
    result *= base;
  }
  return result;
}

// 2c: one codebook, as the Vorbis format lays it out:
//   0x564342 (24 bits), dimensions (16), entries (24), ordered (1); then the
//   entries' code lengths, as a flag "sparse" (1) and per entry a flag
//   "used" (1, only when sparse) and a length less one (5), or, ordered, a
//   first length less one (5) and, for each length from there up, how many
//   entries have it (as many bits as the entries still left need);
//   then the lookup type (4): 0 none, 1 a lattice of v values in each
//   dimension, v the largest number whose dimensions-th power is at most
//   the entries, 2 a value for each entry and dimension. With a lookup:
//   minimum and step (32 bits each), value bits less one (4), sequence (1),
//   and the values.
// stb_vorbis counts the values in an int: entries x dimensions of them for
// lookup type 2, which the values themselves, all in the packet, keep far
// below an int's range. For type 1 it computes v in float and raises v + 1 to
// the dimensions-th power as an int, which overflows for a codebook of many
// dimensions: unless (v + 2) to that power, allowing for the float
// estimate's error, fits an int, the codebook is refused. (That leaves at
// most 19 dimensions, and the decoder's table of entries x dimensions floats
// within an int too.) And it shifts 1 by a code's length in an int: codes of
// 31 and 32 bits, which no encoder makes, are refused.
bool ReadCodebook(BitReader& bits) {
  constexpr std::uint32_t LongestCode = 30;
  if (bits.Bits(24) != 0x564342) return false;
  const std::uint32_t dimensions = bits.Bits(16), entries = bits.Bits(24);
  if (dimensions == 0 && entries != 0) return false;
  if (bits.Bits(1) == 0) {
    const bool sparse = bits.Bits(1) != 0;
    for (std::uint32_t entry = 0; entry < entries && bits.Fine(); ++entry) {
      if ((!sparse || bits.Bits(1) != 0) && bits.Bits(5) + 1 > LongestCode) return false;
    }
  } else {
    std::uint32_t entry = 0;
    for (std::uint32_t length = bits.Bits(5) + 1; entry < entries && bits.Fine(); ++length) {
      const std::uint32_t count = bits.Bits(BitsOf(entries - entry));
      if (count > entries - entry || (count > 0 && length > LongestCode) || length >= 32) return false;
      entry += count;
    }
  }
  const std::uint32_t lookup = bits.Bits(4);
  if (lookup > 2) return false;
  if (lookup == 0) return bits.Fine();
  bits.Skip(64);  // minimum and step
  const unsigned valueBits = bits.Bits(4) + 1;
  bits.Skip(1);
  std::uint64_t values = std::uint64_t{entries} * dimensions;
  if (lookup == 1) {
    // From the float estimate to the exact v.
    values = static_cast<std::uint64_t>(std::pow(static_cast<double>(entries), 1.0 / dimensions));
    while (values > 0 && PowerUpTo(values, dimensions, entries) > entries) --values;
    while (PowerUpTo(values + 1, dimensions, entries) <= entries) ++values;
    if (PowerUpTo(values + 2, dimensions, INT_MAX) > INT_MAX) return false;
  }
  bits.Skip(values * valueBits);
  return bits.Fine();
}

// 2c: every codebook.
bool CodebooksFit(std::span<const unsigned char> packet) {
  BitReader bits(packet);
  bits.Skip(7 * 8);  // type and "vorbis"
  const std::uint32_t codebooks = bits.Bits(8) + 1;
  for (std::uint32_t i = 0; i < codebooks; ++i) {
    if (!ReadCodebook(bits)) return false;
  }
  return true;
}

}  // namespace

std::optional<VorbisStream> ReadVorbisHeaders(std::span<const unsigned char> file) {
  // 1. The pages, gathering the first three packets on the way.
  std::vector<std::vector<unsigned char>> headers(1);
  bool packetOpen = false;  // the last segment read was 255 bytes long
  std::optional<Page> first, last;
  std::size_t offset = 0;
  while (offset < file.size()) {
    const std::optional<Page> page = ReadPage(file.subspan(offset));
    if (!page || (last && (last->flags & LastPage) != 0))
      return std::nullopt;  // cut off, or more after the end
    if (!first) {
      // The identification header alone, as stb_vorbis expects it too.
      if (page->flags != FirstPage || page->lacing.size() != 1 || page->lacing[0] != IdentificationBytes) {
        return std::nullopt;
      }
      first = page;
    } else if (page->serial != first->serial || (page->flags & FirstPage) != 0) {
      return std::nullopt;
    }
    if (((page->flags & Continued) != 0) != packetOpen) return std::nullopt;
    std::size_t at = 0;
    for (unsigned char length : page->lacing) {
      if (headers.size() <= 3) {
        const auto bytes = page->body.subspan(at, length);
        headers.back().insert(headers.back().end(), bytes.begin(), bytes.end());
      }
      at += length;
      packetOpen = length == 255;
      if (!packetOpen && headers.size() <= 3) headers.emplace_back();
    }
    last = page;
    offset += PageHeaderBytes + page->lacing.size() + page->body.size();
  }
  if (!last || (last->flags & LastPage) == 0 || packetOpen || headers.size() <= 3 || last->granule < 0) {
    return std::nullopt;
  }

  // 2. The three headers.
  std::optional<VorbisStream> stream = ReadIdentification(headers[0]);
  if (!stream || !CommentsFit(headers[1]) || !PacketReader(headers[2]).Header(5) ||
      !CodebooksFit(headers[2])) {
    return std::nullopt;
  }

  // 3. The length.
  stream->frames = last->granule;
  return stream;
}

}  // namespace qw
