/*
 * Scores positions from the opening book where that is enabled and has them, otherwise by a search
 * on the one shared table. Wert searches a single position, with a helper if more than one thread
 * is allowed; Werte deals a list out to several threads; Spaltenwerte turns the playable columns
 * into such a list.
 */
#include "solver/Loeser.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include "solver/Eroeffnungsbuch.h"
#include "solver/Mithilfe.h"

namespace qw {

Loeser::Loeser(std::size_t bytes, int faeden, bool buch)
    : faeden_(std::max(1, faeden)), buch_(buch), tafel_(bytes) {}

int Loeser::WertMit(Suchlauf& lauf, const Bitstellung& stellung) {
  if (buch_) {
    if (const std::optional<int> wert = BuchWert(stellung)) return *wert;
  }
  return lauf.Wert(stellung);
}

int Loeser::Wert(const Bitstellung& stellung) {
  // The helper's thread starts only if the search asks for it.
  Mithilfe mithilfe(tafel_);
  Suchlauf lauf(tafel_, faeden_ > 1 ? &mithilfe : nullptr);
  const int wert = WertMit(lauf, stellung);
  // Both counts stand still here, because the search waits for its helper before it returns.
  knoten_ += lauf.Knoten() + mithilfe.Knoten();
  return wert;
}

std::vector<int> Loeser::Werte(const std::vector<Bitstellung>& stellungen, const Fortschritt& geloest) {
  std::vector<int> werte(stellungen.size());
  std::atomic<std::size_t> naechste{0};
  std::size_t fertig = 0;
  std::mutex melden;
  const auto arbeiten = [&] {
    Suchlauf lauf(tafel_);
    // The atomic increment hands out each index once, so no two threads write the same element of
    // werte and only the progress report needs the lock.
    for (std::size_t i = naechste++; i < stellungen.size(); i = naechste++) {
      werte[i] = WertMit(lauf, stellungen[i]);
      if (!geloest) continue;
      const std::lock_guard<std::mutex> einzeln(melden);
      geloest(++fertig, stellungen.size());
    }
    knoten_ += lauf.Knoten();
  };
  // The caller works too; a system that gives no thread (a browser's engine
  // without them) leaves it all to the caller.
  std::vector<std::thread> helfer;
  // The caller counts as one: 3 positions and 8 threads start 2 more, and an empty list starts
  // none.
  const std::size_t anzahl = std::min(stellungen.size(), static_cast<std::size_t>(faeden_));
  for (std::size_t nummer = 1; nummer < anzahl; ++nummer) {
    try {
      helfer.emplace_back(arbeiten);
    } catch (const std::system_error&) {
      break;
    }
  }
  arbeiten();
  for (std::thread& faden : helfer) faden.join();
  return werte;
}

std::array<std::optional<int>, Spaltenzahl> Loeser::Spaltenwerte(const Bitstellung& stellung) {
  std::array<std::optional<int>, Spaltenzahl> werte;
  std::vector<Bitstellung> danach;
  std::vector<int> spalten;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    if (!stellung.Spielbar(spalte)) continue;
    const std::uint64_t zug = stellung.Landefeld(spalte);
    // Werte takes only positions nobody has won, so a winning move is scored here.
    if (stellung.GewinntMit(zug)) {
      werte[spalte] = SofortSieg(stellung.Steine());
      continue;
    }
    danach.push_back(stellung);
    danach.back().Spielen(zug);
    spalten.push_back(spalte);
  }
  const std::vector<int> gegnerwerte = Werte(danach);
  // With column 0 full and column 3 winning, spalten is 1, 2, 4, 5, 6, so gegnerwerte[2] belongs
  // to column 4. The sign flips because the other side moves next there.
  for (std::size_t i = 0; i < spalten.size(); ++i) werte[spalten[i]] = -gegnerwerte[i];
  return werte;
}

}  // namespace qw
