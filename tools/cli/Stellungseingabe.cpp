/*
 * Feeds position lines to a callback and stops at the first one refused. A line must pass
 * ZeileHolen, ZeileLesen and StellungPruefen before the session's board is touched.
 */
#include "Stellungseingabe.h"

#include <istream>
#include <ostream>
#include <string>

#include "Text.h"
#include "Zeilenquelle.h"

namespace qw::cli {

int StellungenBearbeiten(Aufruf& aufruf,
                         const std::function<void(const Stellung&, long zeilennummer)>& bearbeiten) {
  std::string zeile;
  std::string grund;
  long nummer = 0;
  for (;;) {
    const Gelesen gelesen = ZeileHolen(aufruf.ein, zeile, grund);
    if (gelesen == Gelesen::Ende) return StatusOk;
    // Counted before blank lines are skipped, so the number in a message matches the line in the
    // input.
    ++nummer;
    if (gelesen == Gelesen::Fehler) {
      aufruf.fehler << "quarzwiesel-cli: standard input cannot be read: " << grund << '\n';
      return StatusEinAusgabe;
    }
    std::string fehler;
    // Setting the error here keeps the cut-off line from being skipped as blank or parsed below.
    if (gelesen == Gelesen::ZuLang)
      fehler = "the line is longer than " + std::to_string(LaengsteZeile) + " characters";
    if (fehler.empty() && Leerzeile(zeile)) continue;
    Stellung stellung;
    if (fehler.empty()) fehler = ZeileLesen(zeile, stellung);
    if (fehler.empty()) fehler = StellungPruefen(stellung);
    if (!fehler.empty()) {
      // Bytes of the input that show nothing readable are named by their code.
      aufruf.fehler << "quarzwiesel-cli: line " << nummer << ": " << Lesbar(fehler) << '\n';
      return StatusFalsch;
    }
    StellungUebernehmen(aufruf.sitzung.brett, stellung);
    bearbeiten(stellung, nummer);
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
}

}  // namespace qw::cli
