// BesteSpalte must not touch the heap: the opponent runs inside the game's
// input handling, and its tables are made once at start-up. This executable
// replaces the global operator new to count every allocation.

#include <gtest/gtest.h>

#include "Brettbau.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "board/Spielbrett.h"
#include "opponent/Gegner.h"

namespace {
std::atomic<long> Allokationen{0};
}  // namespace

void* operator new(std::size_t groesse) {
  Allokationen.fetch_add(1, std::memory_order_relaxed);
  if (void* zeiger = std::malloc(groesse == 0 ? 1 : groesse)) return zeiger;
  throw std::bad_alloc();
}
void operator delete(void* zeiger) noexcept {
  std::free(zeiger);
}
void operator delete(void* zeiger, std::size_t) noexcept {
  std::free(zeiger);
}

namespace qw {
namespace {

TEST(AllokationTest, BesteSpalteAllocatesNothing) {
  Spielbrett brett;
  Gegner gegner(brett, [](const std::string&) {});
  long aufrufe = 0;
  long allokationen = 0;
  for (int spiel = 0; spiel < 40; ++spiel) {
    while (brett.Spielausgang() == Ausgang::SpielLaeuft) {
      const long vorher = Allokationen.load();
      const Spalte spalte = gegner.BesteSpalte();
      allokationen += Allokationen.load() - vorher;
      ++aufrufe;
      const std::optional<Zug> zug = brett.ZugIn(spalte);
      ASSERT_TRUE(zug);
      brett.Einwerfen(*zug);
    }
    brett.SpielfeldLeeren();
  }
  EXPECT_GT(aufrufe, 500);
  EXPECT_EQ(allokationen, 0);
}

}  // namespace
}  // namespace qw
