// How long the solver takes per position, by phase of the game: random legal
// games cut in a band of pieces, each position solved with a fresh table,
// then sorted by the nodes they cost and cut into thirds (easy, medium,
// hard). Every set is run three times, alternating one thread and the tool's
// threads; the mean per position is printed as the median of the three.
// Printed, never asserted.
//
//   solver_bench [POSITIONS_PER_SET]   (default 300; the opening gets a tenth)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/Spielbrett.h"
#include "solver/Aufstellung.h"
#include "solver/Loeser.h"

namespace qw::bench {
namespace {

// The table the tool takes unless told otherwise.
constexpr std::size_t Tafel = std::size_t{256} << 20;

struct Phase {
  const char* name;
  int von, bis;  // pieces on the board
  int anteil;    // of POSITIONS_PER_SET, in tenths
};

constexpr Phase Phasen[] = {
    {"end    (28-41 pieces)", 28, 41, 10},
    {"middle (14-27 pieces)", 14, 27, 10},
    {"opening (6-13 pieces)", 6, 13, 1},
};

// A random legal game from the empty board cut after 'steine' pieces, in
// which nobody has won and the side to move cannot win at once.
Bitstellung Zufallsstellung(std::mt19937& zufall, int steine) {
  for (;;) {
    std::string zuege;
    Spielbrett brett;
    while (static_cast<int>(zuege.size()) < steine) {
      const Spalte spalte = ZuSpalte(static_cast<int>(zufall() % Spaltenzahl));
      const std::optional<Zug> zug = brett.ZugIn(spalte);
      if (!zug) continue;
      brett.Einwerfen(*zug);
      zuege += static_cast<char>('1' + spalte);
      if (brett.Spielausgang() != Ausgang::SpielLaeuft) break;
    }
    const Aufstellung aufstellung = AusZugfolge(zuege);
    if (aufstellung && static_cast<int>(zuege.size()) == steine && !aufstellung.stellung->GewinntSofort()) {
      return *aufstellung.stellung;
    }
  }
}

struct Messung {
  double sekunden = 0;
  std::uint64_t knoten = 0;
};

// Each position alone, as a new run of the tool would meet it.
Messung Loesen(Loeser& loeser, const Bitstellung& stellung) {
  loeser.Vergessen();
  const std::uint64_t vorher = loeser.Knoten();
  const auto anfang = std::chrono::steady_clock::now();
  static_cast<void>(loeser.Wert(stellung));
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count(),
          loeser.Knoten() - vorher};
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

std::string Zeit(double sekunden) {
  char text[32];
  if (sekunden < 1e-3) {
    std::snprintf(text, sizeof text, "%8.1f us", sekunden * 1e6);
  } else if (sekunden < 1) {
    std::snprintf(text, sizeof text, "%8.2f ms", sekunden * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%8.2f s ", sekunden);
  }
  return text;
}

int Hauptprogramm(int argc, char** argv) {
  const int jeSatz = argc > 1 ? std::max(3, std::atoi(argv[1])) : 300;
  const int faeden = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  Loeser allein(Tafel, 1, false);
  Loeser zusammen(Tafel, faeden, false);
  std::mt19937 zufall(20261218);

  std::printf("mean time and nodes per position, median of 3 runs; a fresh table of %zu MiB each\n",
              Tafel >> 20);
  std::printf("%-30s %9s %12s %12s %12s\n", "set", "positions", "1 thread", "nodes", "threads");
  for (const Phase& phase : Phasen) {
    const int anzahl = std::max(3, jeSatz * phase.anteil / 10);
    std::vector<Bitstellung> stellungen;
    for (int i = 0; i < anzahl; ++i) {
      stellungen.push_back(
          Zufallsstellung(zufall, phase.von + static_cast<int>(zufall() % (phase.bis - phase.von + 1))));
    }
    // Sorted by the nodes one thread needs for each.
    std::vector<std::pair<std::uint64_t, Bitstellung>> sortiert;
    for (const Bitstellung& stellung : stellungen)
      sortiert.emplace_back(Loesen(allein, stellung).knoten, stellung);
    std::sort(sortiert.begin(), sortiert.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    const char* drittel[] = {"easy", "medium", "hard"};
    for (int d = 0; d < 3; ++d) {
      const std::size_t von = sortiert.size() * d / 3;
      const std::size_t bis = sortiert.size() * (d + 1) / 3;
      std::vector<double> einzeln, mehrere;
      std::uint64_t knoten = 0;
      for (int lauf = 0; lauf < 3; ++lauf) {
        double summeEinzeln = 0, summeMehrere = 0;
        knoten = 0;
        for (std::size_t i = von; i < bis; ++i) {
          const Messung m = Loesen(allein, sortiert[i].second);
          summeEinzeln += m.sekunden;
          knoten += m.knoten;
          summeMehrere += Loesen(zusammen, sortiert[i].second).sekunden;
        }
        einzeln.push_back(summeEinzeln / static_cast<double>(bis - von));
        mehrere.push_back(summeMehrere / static_cast<double>(bis - von));
      }
      const std::string name = std::string(phase.name) + " " + drittel[d];
      std::printf("%-30s %9zu %s %12.0f %s (%d)\n", name.c_str(), bis - von, Zeit(Median(einzeln)).c_str(),
                  static_cast<double>(knoten) / static_cast<double>(bis - von), Zeit(Median(mehrere)).c_str(),
                  zusammen.Faeden());
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace
}  // namespace qw::bench

int main(int argc, char** argv) {
  return qw::bench::Hauptprogramm(argc, argv);
}
