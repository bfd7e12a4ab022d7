#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Sitzung.h"

namespace qw::cli {

// One call of a subcommand: its arguments (without the tool's and the
// subcommand's name), the streams and the one state of the run.
struct Aufruf {
  std::vector<std::string_view> argumente;
  std::istream& ein;
  std::ostream& aus;
  std::ostream& fehler;
  Sitzung& sitzung;
};

// A row of the subcommand table. `--help` is answered by the dispatcher from
// `hilfe`; the function sees only the other arguments.
struct Befehl {
  std::string_view name;
  std::string_view argumente;  // synopsis, e.g. "N"
  std::string_view zweck;      // one line for the tool's help
  std::string_view hilfe;      // the subcommand's own help, after its usage line
  int (*ausfuehren)(Aufruf& aufruf);
};

// Exit status of a wrong call, of refused input and of success.
inline constexpr int StatusFalsch = 2;
inline constexpr int StatusOk = 0;
// Exit status when standard input cannot be read or standard output written.
inline constexpr int StatusEinAusgabe = 1;

// The subcommand's help: its usage line, then `hilfe`.
void BefehlHilfe(std::ostream& aus, const Befehl& befehl);

// Writes "quarzwiesel-cli NAME: meldung" and the subcommand's usage line to
// the error stream; returns StatusFalsch.
int FalscherAufruf(Aufruf& aufruf, const Befehl& befehl, std::string_view meldung);

// The subcommands, each in the file of its own name; the table lives in
// main.cpp.
extern const Befehl SelbstspielBefehl;   // selfplay
extern const Befehl SpaltenwahlBefehl;   // bestmove
extern const Befehl ErklaerungBefehl;    // explain
extern const Befehl DateiansichtBefehl;  // show

}  // namespace qw::cli
