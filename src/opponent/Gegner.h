#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/Spielbrett.h"
#include "opponent/Zufall.h"

namespace qw {

class Gegner;

// Special values the opponent's tables use.
inline constexpr std::uint8_t KeineDoppeldrohung = 99;  // DoppeldrohungAbstand: none found
inline constexpr int MaxDrohungen = 100;                // entries per colour in a threat list
inline constexpr int MaxSuchtiefe = 10;                 // plies of a candidate's line after the first two

// A threat has at most Oberste empty cells below it, so "none" is farther
// than any double threat, and "sooner" compares plainly.
static_assert(KeineDoppeldrohung > Oberste);

// Spaltenwert's special values, from the best to the worst. The sort of the
// columns relies on this order: a column that would hand the other colour a
// win right on top comes after every scored column (scores are never
// negative), an excluded column after that, a full one last, and the sort
// starts from a key below them all.
inline constexpr std::int32_t WertSiegDarueber = -999;  // the other colour would win on top
inline constexpr std::int32_t WertGesperrt = -4545;     // an excluded column
inline constexpr std::int32_t WertVoll = -9999;         // a full column
inline constexpr std::int32_t UnterAllenWerten = -10000;
static_assert(0 > WertSiegDarueber && WertSiegDarueber > WertGesperrt && WertGesperrt > WertVoll &&
              WertVoll > UnterAllenWerten);
inline constexpr int Summe = Nummer(Farbe::Leer);  // Spaltenwert's place for both colours' sum

// Which rule of SpalteVorschlagen chose its column. Not part of the rules
// themselves; it lets the explanation say why, without repeating the rules.
enum class Regel : std::uint8_t {
  Keine,              // SpalteVorschlagen has not run yet
  EigenerSofortsieg,  // the side to move completes four
  GegnerSofortsiegBlocken,
  EigeneDoppeldrohung,
  GegnerDoppeldrohungBlocken,
  AusweichNachDoppeldrohung,  // own double threat comes later than the other side's
  Ausweich,                   // no rule applied
};

// How a candidate of BesteSpalte's test ended. Every acceptance comes before
// the first rejection: BesteSpalte tells them apart by that order.
enum class Urteil : std::uint8_t {
  SofortsiegAmStart,              // accepted: one side can complete four at the root
  AngenommenEigeneDoppeldrohung,  // accepted: own double threat no later than the other side's
  AngenommenEigenerSofortsieg,    // accepted: the side completes four inside the line
  AngenommenOhneBefund,           // accepted: the line ran out of plies without a verdict
  VerworfenGegnerSofortsieg,      // rejected: the other side completes four next
  VerworfenGegnerDoppeldrohung,   // rejected: the other side's double threat comes sooner
  VerworfenRemis,                 // rejected, remembered as the draw move
};

// Watches BesteSpalte think, for the explanation of the command-line tool. The
// opponent never prints; it tells an attached observer what it does, and
// without one the calls are skipped. Every method sees the opponent as it is
// at that moment: its tables, and the board with the trial pieces of the line.
class Beobachter {
 public:
  virtual ~Beobachter() = default;
  // SpalteVorschlagen has proposed `spalte` in the simulated line; zug 0 is the
  // candidate at the root, 1 the other side's reply, then alternating.
  virtual void Vorschlag(const Gegner& /*gegner*/, int /*zug*/, Spalte /*spalte*/) {}
  // The candidate has its verdict; the board still shows the line.
  virtual void Bewertet(const Gegner& /*gegner*/, Spalte /*kandidat*/, Urteil /*urteil*/) {}
  // Every column was rejected or full: the final fallback chose `spalte`.
  virtual void Rueckfall(const Gegner& /*gegner*/, Spalte /*spalte*/, bool /*remisspalte*/) {}
};

// One entry of a threat list: the empty cell that would complete four, and
// the empty cells below it in its column (0: a piece dropped there lands in it).
struct Drohung {
  Spalte spalte{};
  std::uint8_t zeile = 0;
  std::uint8_t abstand = 0;
  friend bool operator==(const Drohung&, const Drohung&) = default;
};

// One colour's threats in the order of the windows that make them. A fixed
// array: the opponent allocates nothing while it thinks.
struct Drohungsliste {
  std::array<Drohung, MaxDrohungen> eintraege{};
  std::int32_t anzahl = 0;

  void Hinzu(const Drohung& drohung) {
    assert(anzahl < MaxDrohungen);
    eintraege[anzahl++] = drohung;
  }
};

using Spaltensperren = std::array<std::uint8_t, Spaltenzahl>;

// What the opponent keeps from call to call; each table keeps its contents
// until its writer runs again. Only the opponent writes them.
//
// Element types matter: bytes are std::uint8_t, ints std::int32_t; the sort of
// the column order compares signed values.
struct Gegnertafeln {
  // 1 = excluded for the side BesteSpalte chooses for: full at the start of the
  // call, or a rejected candidate. Carries over from call to call.
  Spaltensperren Spaltensperre{};
  // The side BesteSpalte chooses for; Leer until the first candidate test.
  Farbe Ausgangsspieler = Farbe::Leer;
  // Landing row of every column, -1 when full; rebuilt by every scoring.
  Landezeilen Landezeile{};
  // [c][Nummer(Farbe::Rot)] red's score, [c][Nummer(Farbe::Gelb)] yellow's,
  // [c][Summe] their sum.
  std::int32_t Spaltenwert[Spaltenzahl][3] = {};
  // The columns by descending score; the order of every column loop.
  std::array<Spalte, Spaltenzahl> Spaltenfolge{};
  // 1 = that colour completes four with one piece in the proposal's position.
  JeFarbe<std::uint8_t> Sofortsieg{};
  // The last winning column in Spaltenfolge order; valid while Sofortsieg is 1.
  JeFarbe<Spalte> Gewinnspalte{};
  // Soonest double threat of each colour, 99 = none; the column that makes it.
  JeFarbe<std::uint8_t> DoppeldrohungAbstand{};
  JeFarbe<Spalte> DoppeldrohungSpalte{};
  // The rule behind the last SpalteVorschlagen result.
  Regel LetzteRegel = Regel::Keine;
};

// The computer opponent: the rule-based proposer, its look-ahead and every table
// it keeps. One record for the whole run, beside the board it plays on. It plays
// its trial moves on that very board and puts board and side to move back
// before any of its functions returns.
class Gegner {
 public:
  // Told when BesteSpalte is asked to choose on a board without an empty cell,
  // with the message for the player. The game shows it and ends the program;
  // if the callback returns (or none is given), BesteSpalte returns KeineSpalte.
  using FeldVollMeldung = std::function<void(const std::string& meldung)>;

  static constexpr const char* FeldVollText =
      "Das Feld ist voll! Der Aufruf von 'BesteSpalte()' ist falsch! Programmende!";

  explicit Gegner(Spielbrett& brett, FeldVollMeldung feldVoll = {});

  // --- Move choice (BesteSpalte.cpp) ---

  // The column to play for SpielerAmZug, 0..6 and not full. Leaves Spielfeld
  // and SpielerAmZug exactly as it found them. Requires SpielerAmZug 1 or 2 and
  // no piece above an empty cell.
  Spalte BesteSpalte();

  // --- Proposal (SpalteVorschlagen.cpp) ---

  // One column for the side to move by the fixed order of rules; fills the
  // tables that describe this position. 0 on a full board.
  Spalte SpalteVorschlagen();
  // The ordered fallback with its random pick between the two best columns.
  // Draws one random number on every call. KeineSpalte when every column is full.
  Spalte Ausweichspalte();

  // --- Scoring (SpaltenBewerten.cpp) ---

  // Landezeile from the board, then Spaltenwert for every column and
  // Spaltenfolge sorted by it.
  void SpaltenBewerten();

  // --- Threats (Drohungen.cpp, Doppeldrohungen.cpp) ---

  // The threat list of one colour on the board as it stands.
  Drohungsliste DrohungenSammeln(Farbe farbe) const;
  // Empty cells directly below (spalte, zeile), down to the first piece.
  std::uint8_t LeereZellenDarunter(Spalte spalte, std::int32_t zeile) const;
  // Every double threat of a search pass is measured against "none".
  void DoppeldrohungenZuruecksetzen();
  // Lowers DoppeldrohungAbstand[farbe] if the trial piece now on top of
  // `probespalte` makes a sooner double threat out of `liste`, that colour's
  // threats with the piece in place.
  void DoppeldrohungSuchen(Spalte probespalte, Farbe farbe, const Drohungsliste& liste);
  // Flags [Rot]/[Gelb]: red/yellow would complete four in the cell above the
  // column's top piece, were that piece of the other colour. Afterwards the
  // top piece holds `wert`.
  JeFarbe<std::uint8_t> SiegDarueber(Spalte spalte, Farbe wert);

  // --- What the tool and the tests read ---

  void BeobachterSetzen(Beobachter* beobachter) { beobachter_ = beobachter; }
  const Spielbrett& Brett() const { return brett_; }
  const Gegnertafeln& Tafeln() const { return tafeln_; }
  const Zufall& Zufallsquelle() const { return zufall_; }

  // The exclusions and the side they bind, as a candidate test leaves them
  // for the calls after it. Tests start from them with this; the game never
  // needs to, as only BesteSpalte's candidate test writes them.
  void SperrenSetzen(Farbe ausgangsspieler, const Spaltensperren& sperre);

 private:
  // Eligible for scoring and evaluation: not full, and not excluded while the
  // side BesteSpalte chooses for is to move (exclusions bind that side only).
  bool Spielbar(Spalte spalte) const {
    return tafeln_.Landezeile[spalte] != -1 &&
           (brett_.SpielerAmZug() != tafeln_.Ausgangsspieler || tafeln_.Spaltensperre[spalte] == 0);
  }
  bool Meldet(Farbe farbe, Spalte spalte, int t) const;  // for SiegDarueber
  // BesteSpalte's parts (BesteSpalte.cpp).
  Spalte Vorschlagen(int zug);  // SpalteVorschlagen, told to the observer
  Spalte Kandidatentest(std::uint8_t frei);
  // Plays the line after the candidate, already proposed on the root
  // position, and judges it. The board still shows the line afterwards.
  Urteil LinieSpielen(Spalte kandidat, std::uint8_t frei);
  // The other side's answer in the line: a verdict, or none and the answer played.
  std::optional<Urteil> AntwortBeurteilen(int zug);

  Spielbrett& brett_;
  FeldVollMeldung feldVoll_;
  Gegnertafeln tafeln_;
  // The opponent's own source of chance, used by Ausweichspalte alone.
  Zufall zufall_;
  Beobachter* beobachter_ = nullptr;
  // True only inside SpalteVorschlagen, and only when its board holds no four
  // in a row: then a trial needs to look for lines through its own cells only.
  bool ohneLinie_ = false;
};

}  // namespace qw
