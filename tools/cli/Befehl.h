#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Sitzung.h"

namespace qw::cli {

// One run of the tool: its arguments (without the tool's name; a subcommand
// sees them without its own name too), the streams and the one state of the run.
struct Aufruf {
  std::vector<std::string_view> argumente;
  std::istream& ein;
  std::ostream& aus;
  std::ostream& fehler;
  Sitzung& sitzung;
  // Output has failed to arrive, and the tool has said so.
  bool ausgabeVerloren = false;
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

// Hands everything printed so far on to standard output and says whether all
// of it arrived. The first time it did not (a full disk, a file closed under
// the tool), says so on the error stream. Every subcommand asks after each
// answer it prints and then stops with StatusEinAusgabe: nothing it printed
// later could arrive either, and endless input would keep it running for ever.
// Asking per answer also hands each answer on at once, ahead of any message on
// the error stream about the input that follows.
bool Ausgegeben(Aufruf& aufruf);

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
extern const Befehl LoesungBefehl;       // solve
extern const Befehl AnalyseBefehl;       // analyse
extern const Befehl RueckblickBefehl;    // review
extern const Befehl BuchBefehl;          // book

}  // namespace qw::cli
