// How long BesteSpalte takes: the mean over a fixed set of positions of every
// stage, and the slowest single call. Targets: slowest under 1 ms, mean under
// 50 us. Printed, never asserted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Benchstellungen.h"
#include "opponent/Gegner.h"

namespace qw::bench {
namespace {

constexpr int Anzahl = 2000;

const std::vector<Spielbrett>& Stellungen() {
  static const std::vector<Spielbrett> stellungen = Benchstellungen(Anzahl);
  return stellungen;
}

// Counts the proposer calls of one BesteSpalte call; at most 84 by design.
struct Vorschlagszaehler : Beobachter {
  void Vorschlag(const Gegner&, int, Spalte) override { ++vorschlaege; }
  int vorschlaege = 0;
};

// The mean: one call per iteration, position after position, with one
// opponent whose tables carry over as in a game.
void BM_BesteSpalte(benchmark::State& state) {
  const auto& stellungen = Stellungen();
  Spielbrett brett;
  Gegner gegner(brett);
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    brett = stellungen[i];
    i = (i + 1) % stellungen.size();
    state.ResumeTiming();
    benchmark::DoNotOptimize(gegner.BesteSpalte());
  }
  state.counters["positions"] = static_cast<double>(stellungen.size());
}
BENCHMARK(BM_BesteSpalte)->Unit(benchmark::kMicrosecond);

// The whole set per iteration, so the board copy is not in the way: the
// per-call mean is the time divided by the number of positions.
void BM_BesteSpalteAlle(benchmark::State& state) {
  const auto& stellungen = Stellungen();
  Spielbrett brett;
  Gegner gegner(brett);
  for (auto _ : state) {
    for (const Spielbrett& stellung : stellungen) {
      brett = stellung;
      benchmark::DoNotOptimize(gegner.BesteSpalte());
    }
  }
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(stellungen.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BesteSpalteAlle)->Unit(benchmark::kMillisecond);

// The slowest single call. Each round plays the same sequence with a fresh
// opponent, so every position takes the same path each round; a position's
// time is its best round (that filters out the machine's interruptions), and
// the slowest of those is reported.
void BM_LangsamsterAufruf(benchmark::State& state) {
  using Uhr = std::chrono::steady_clock;
  const auto& stellungen = Stellungen();
  constexpr int Runden = 7;
  std::vector<double> besteZeit(stellungen.size(), 1e30);
  int meisteVorschlaege = 0;
  for (auto _ : state) {
    for (int runde = 0; runde < Runden; ++runde) {
      Spielbrett brett;
      Gegner gegner(brett);
      for (std::size_t i = 0; i < stellungen.size(); ++i) {
        brett = stellungen[i];
        const auto anfang = Uhr::now();
        benchmark::DoNotOptimize(gegner.BesteSpalte());
        const std::chrono::duration<double, std::micro> dauer = Uhr::now() - anfang;
        besteZeit[i] = std::min(besteZeit[i], dauer.count());
      }
    }
    // Once more, counting the proposer calls (the observer is not timed).
    Spielbrett brett;
    Gegner gegner(brett);
    for (const Spielbrett& stellung : stellungen) {
      brett = stellung;
      Vorschlagszaehler zaehler;
      gegner.BeobachterSetzen(&zaehler);
      gegner.BesteSpalte();
      meisteVorschlaege = std::max(meisteVorschlaege, zaehler.vorschlaege);
    }
  }
  double summe = 0;
  for (double zeit : besteZeit) summe += zeit;
  state.counters["slowest_us"] = *std::max_element(besteZeit.begin(), besteZeit.end());
  state.counters["mean_us"] = summe / static_cast<double>(besteZeit.size());
  state.counters["max_proposals"] = meisteVorschlaege;
}
BENCHMARK(BM_LangsamsterAufruf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qw::bench

BENCHMARK_MAIN();
