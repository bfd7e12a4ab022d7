// libFuzzer target for the position-file reader. Besides letting the
// sanitizers watch it, every input is checked against a plain model of the
// reading rules that holds the whole input in memory, and every accepted
// position must write 170 bytes that read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "positionfile/Stellungsdatei.h"

namespace {

using namespace qw;

// The lines as the rules define them, the simple way.
std::vector<std::string> Zeilen(const std::string& daten) {
  std::vector<std::string> zeilen(1);
  for (char zeichen : daten) {
    if (zeichen == '\n' || zeichen == '\0') {
      zeilen.emplace_back();
    } else if (zeichen != '\r') {
      zeilen.back().push_back(zeichen);
    }
  }
  return zeilen;
}

void Pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string daten(reinterpret_cast<const char*>(data), size);
  std::istringstream datei(daten, std::ios::binary);
  const Leseergebnis gelesen = StellungLesen(datei);

  // The model: cells and the side to move from the split lines.
  const std::vector<std::string> zeilen = Zeilen(daten);
  auto zeile = [&](std::size_t nummer) {
    return nummer <= zeilen.size() ? zeilen[nummer - 1] : std::string();
  };
  Feld feld = {};
  bool guteZiffern = true;
  for (int z = Oberste; z >= 0; --z) {
    const std::string text = zeile(static_cast<std::size_t>(3 + Oberste - z));
    for (int s = 0; s < Spaltenzahl; ++s) {
      const char c = s < static_cast<int>(text.size()) ? text[s] : '0';
      const int wert = c >= '0' && c <= '9' ? c - '0' : 0;
      guteZiffern = guteZiffern && wert <= Nummer(Farbe::Gelb);
      feld[s][z] = static_cast<Farbe>(wert);
    }
  }
  bool gestapelt = true;
  for (int s = 0; s < Spaltenzahl; ++s) {
    for (int z = 1; z < Zeilenzahl; ++z)
      gestapelt = gestapelt && !(feld[s][z] != Farbe::Leer && feld[s][z - 1] == Farbe::Leer);
  }
  const std::string amZug = zeile(10);
  const bool guteSeite = !amZug.empty() && (amZug[0] == '1' || amZug[0] == '2');

  Pruefen(static_cast<bool>(gelesen) == (guteZiffern && gestapelt && guteSeite));
  if (!gelesen) {
    Pruefen(gelesen.fehler.meldung.rfind("Zeile ", 0) == 0);
    Pruefen(gelesen.fehler.zeile >= 3 && gelesen.fehler.zeile <= 10);
    return 0;
  }
  const Stellung& stellung = *gelesen.stellung;
  for (int s = 0; s < Spaltenzahl; ++s) {
    for (int z = 0; z < Zeilenzahl; ++z) Pruefen(stellung.Spielfeld[s][z] == feld[s][z]);
  }
  Pruefen(Nummer(stellung.SpielerAmZug) == amZug[0] - '0');

  const std::string text = StellungSchreiben(stellung.Spielfeld, stellung.SpielerAmZug);
  Pruefen(text.size() == Stellungsdateigroesse);
  std::istringstream wieder(text, std::ios::binary);
  const Leseergebnis zurueck = StellungLesen(wieder);
  Pruefen(zurueck && *zurueck.stellung == stellung);
  return 0;
}
