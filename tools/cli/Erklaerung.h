#pragma once

#include <ostream>
#include <string>

#include "opponent/Gegner.h"

namespace qw::cli {

// Watches one BesteSpalte call and tells a player, as it happens, what the
// opponent looks at and why it keeps or drops each candidate. Reads the
// opponent's tables only; it never changes them.
class Erklaerung : public Beobachter {
 public:
  // `kandidatentest`: the call tests candidates in passes; otherwise the
  // proposer answers alone, once.
  Erklaerung(std::ostream& aus, bool kandidatentest) : aus_(aus), kandidatentest_(kandidatentest) {}

  void Vorschlag(const Gegner& gegner, int zug, int spalte) override;
  void Bewertet(const Gegner& gegner, int kandidat, Urteil urteil) override;
  void Rueckfall(const Gegner& gegner, int spalte, bool remisspalte) override;

  // The scores, the order, immediate wins and double threats of the position
  // on which the last proposal ran, and the rule that chose `spalte`.
  void VorschlagErklaeren(const Gegner& gegner, int spalte);

 private:
  std::ostream& aus_;
  bool kandidatentest_;
  std::uint8_t seite_ = 0;  // the side the opponent chooses for
  int durchgang_ = 0;
  std::string linie_;
};

}  // namespace qw::cli
