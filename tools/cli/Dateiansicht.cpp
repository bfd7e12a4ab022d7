// show: position files as the game reads them, one position line each.

#include <ostream>
#include <string>

#include "Befehl.h"
#include "Dateilesen.h"
#include "Stellungszeile.h"

namespace qw::cli {

namespace {

// Reads each file with the game's own reader and says what "Laden" would make
// of it: the position as one line, or the game's message on standard error.
int Dateiansicht(Aufruf& aufruf) {
  if (aufruf.argumente.empty()) return FalscherAufruf(aufruf, DateiansichtBefehl, "no file given");
  int status = StatusOk;
  for (std::string_view argument : aufruf.argumente) {
    const Dateistellung gelesen = DateiLesen(std::string(argument));
    if (!gelesen.stellung) {
      aufruf.fehler << gelesen.meldung << '\n';
      status = StatusFalsch;
      continue;
    }
    aufruf.aus << ZeileSchreiben(gelesen.stellung->Spielfeld, gelesen.stellung->SpielerAmZug) << '\n';
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
  return status;
}

}  // namespace

const Befehl DateiansichtBefehl{
    "show",
    "FILE...",
    "a position file as the game reads it, as one position line",
    "Reads each position file with the game's own reader and prints the\n"
    "position as one line in the form that bestmove reads (the top row first,\n"
    "then a space and the side to move). For a file the game would refuse, it\n"
    "prints the game's message on standard error instead; for one it cannot\n"
    "open or read, the reason. It goes on with the next file; the status is\n"
    "then 2.\n"
    "\n"
    "Use it to check a position file edited by hand before loading it.\n",
    Dateiansicht,
};

}  // namespace qw::cli
