#include "Befehl.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace qw::cli {

namespace {

// "usage: quarzwiesel-cli NAME ARGUMENTS", without a line end: the same line
// in the subcommand's help and after a wrong call of it.
void Benutzungszeile(std::ostream& aus, const Befehl& befehl) {
  aus << "usage: quarzwiesel-cli " << befehl.name;
  if (!befehl.argumente.empty()) aus << ' ' << befehl.argumente;
}

}  // namespace

bool Ausgegeben(Aufruf& aufruf) {
  if (aufruf.ausgabeVerloren) return false;
  if (aufruf.aus) {
    errno = 0;
    aufruf.aus.flush();
    if (aufruf.aus) return true;
  }
  // A stream that failed before this flush (a long answer, or a message on the
  // error stream, which hands the output on first) failed in the write that
  // last set errno: nothing the tool does in between sets it.
  const int grund = errno;
  aufruf.ausgabeVerloren = true;
  aufruf.fehler << "quarzwiesel-cli: standard output cannot be written";
  if (grund != 0) aufruf.fehler << ": " << std::strerror(grund);
  aufruf.fehler << '\n';
  return false;
}

void BefehlHilfe(std::ostream& aus, const Befehl& befehl) {
  Benutzungszeile(aus, befehl);
  aus << "\n\n" << befehl.hilfe;
}

int FalscherAufruf(Aufruf& aufruf, const Befehl& befehl, std::string_view meldung) {
  aufruf.fehler << "quarzwiesel-cli " << befehl.name << ": " << meldung << '\n';
  Benutzungszeile(aufruf.fehler, befehl);
  aufruf.fehler << "\n(see quarzwiesel-cli " << befehl.name << " --help)\n";
  return StatusFalsch;
}

}  // namespace qw::cli
