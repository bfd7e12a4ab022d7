#include "Befehl.h"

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
