/*
 * Checks the malloc, calloc, realloc and free of BigBlocks with sizes below, at and above a border
 * near 64 KB. Blocks are filled with bytes computed from a seed, and the same seed later tells
 * whether they survived a resize.
 */
#include "platform/sdl/BigBlocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qw {
namespace {

constexpr std::size_t Small = 100, Border = 64 * 1024 - 16, Large = 1 << 20;

// The factor 7 is odd, so 256 different bytes pass before the pattern repeats, and content moved a
// few bytes off is noticed.
void Fill(void* block, std::size_t size, unsigned char seed) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(seed + i * 7);
}

bool Holds(const void* block, std::size_t size, unsigned char seed) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != static_cast<unsigned char>(seed + i * 7)) return false;
  }
  return true;
}

// A block keeps what it held when it grows or shrinks, whichever side of the
// border between the C library's blocks and mapped pages it starts or ends on.
TEST(BigBlocks, ReallocKeepsTheContentAcrossTheBorder) {
  const struct {
    std::size_t from, to;
  } cases[] = {{Small, Small * 3}, {Small, Border - 1}, {Small, Border}, {Small, Large},
               {Large, Small},     {Large, Large * 2},  {Border, Small}, {Large, Large / 2}};
  for (const auto& c : cases) {
    void* block = BigBlocksMalloc(c.from);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
    Fill(block, c.from, 3);
    void* moved = BigBlocksRealloc(block, c.to);
    ASSERT_NE(moved, nullptr) << c.from << " -> " << c.to;
    // Only the shorter of the two sizes can be compared: 100 bytes for Small to Large as for Large
    // to Small.
    EXPECT_TRUE(Holds(moved, c.from < c.to ? c.from : c.to, 3)) << c.from << " -> " << c.to;
    Fill(moved, c.to, 5);  // all of it is writable
    BigBlocksFree(moved);
  }
}

TEST(BigBlocks, CallocGivesZerosAndRefusesSizesThatOverflow) {
  // With 4 bytes an element these are blocks of 4, 65520 and 1048576 bytes.
  for (std::size_t count : {std::size_t{1}, Border / 4, Large / 4}) {
    auto* block = static_cast<unsigned char*>(BigBlocksCalloc(count, 4));
    ASSERT_NE(block, nullptr);
    for (std::size_t i = 0; i < count * 4; ++i) ASSERT_EQ(block[i], 0) << count;
    BigBlocksFree(block);
  }
  EXPECT_EQ(BigBlocksCalloc(SIZE_MAX / 2, 4), nullptr);
  // Adding 9 bytes or more to this size would wrap round to a tiny one, so null is the only right
  // answer.
  EXPECT_EQ(BigBlocksMalloc(SIZE_MAX - 8), nullptr);
  BigBlocksFree(nullptr);
  void* fromNothing = BigBlocksRealloc(nullptr, Large);
  ASSERT_NE(fromNothing, nullptr);
  BigBlocksFree(fromNothing);
}

}  // namespace
}  // namespace qw
