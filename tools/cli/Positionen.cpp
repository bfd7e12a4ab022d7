/*
 * Reads position lines, checks each, sets the session's board to it and calls the handler, up to
 * the first refused line, which ends the run with StatusFalsch.
 */
#include "Positionen.h"

#include <istream>
#include <ostream>
#include <string>

namespace qw::cli {

namespace {

bool Leerzeile(std::string_view zeile) {
  return zeile.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

int PositionenBearbeiten(Aufruf& aufruf,
                         const std::function<void(const Stellung&, long zeilennummer)>& bearbeiten) {
  std::string zeile;
  long nummer = 0;
  while (std::getline(aufruf.ein, zeile)) {
    ++nummer;
    // Blank lines are skipped but counted, so reported numbers match the input.
    if (Leerzeile(zeile)) continue;
    Stellung stellung;
    std::string fehler = ZeileLesen(zeile, stellung);
    if (fehler.empty()) fehler = StellungPruefen(stellung);
    if (!fehler.empty()) {
      // Flushed first so that earlier answers come out before the message.
      aufruf.aus.flush();
      aufruf.fehler << "quarzwiesel-cli: line " << nummer << ": " << fehler << '\n';
      return StatusFalsch;
    }
    StellungUebernehmen(aufruf.sitzung.brett, stellung);
    bearbeiten(stellung, nummer);
  }
  return StatusOk;
}

}  // namespace qw::cli
