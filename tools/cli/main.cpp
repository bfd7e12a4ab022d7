// quarzwiesel-cli: the game's opponent without a window, to study it and to
// test it at scale, and a perfect-play solver beside it. One state for the
// whole run, as the game has it.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Befehl.h"

namespace qw::cli {

namespace {

// The project's version, from the build.
constexpr std::string_view Version = QW_VERSION;

// Every subcommand is one file and one row here.
const Befehl* const Befehle[] = {
    &SelbstspielBefehl, &SpaltenwahlBefehl, &ErklaerungBefehl, &DateiansichtBefehl,
    &LoesungBefehl,     &AnalyseBefehl,     &RueckblickBefehl, &BuchBefehl,
};

void Benutzung(std::ostream& aus) {
  aus << "usage: quarzwiesel-cli <command> [arguments]\n"
         "       quarzwiesel-cli <command> --help\n"
         "       quarzwiesel-cli --version\n"
         "\n"
         "The computer opponent of Quarzwiesel (Vier gewinnt) without a window,\n"
         "and a solver that knows the perfect move.\n"
         "\n"
         "commands:\n";
  for (const Befehl* befehl : Befehle) {
    std::size_t breite = befehl->name.size();
    aus << "  " << befehl->name;
    if (!befehl->argumente.empty()) {
      aus << ' ' << befehl->argumente;
      breite += 1 + befehl->argumente.size();
    }
    aus << std::string(breite < 16 ? 18 - breite : 2, ' ') << befehl->zweck << '\n';
  }
}

bool IstHilfe(std::string_view argument) {
  return argument == "--help" || argument == "-h";
}

// Does what the arguments ask for; everything it prints goes through `aufruf`.
int Ausfuehren(Aufruf& aufruf) {
  std::vector<std::string_view>& argumente = aufruf.argumente;
  if (argumente.empty()) {
    aufruf.fehler << "quarzwiesel-cli: no command given\n";
    Benutzung(aufruf.fehler);
    return StatusFalsch;
  }
  if (IstHilfe(argumente[0])) {
    Benutzung(aufruf.aus);
    return StatusOk;
  }
  if (argumente[0] == "--version") {
    aufruf.aus << "quarzwiesel-cli " << Version << '\n';
    return StatusOk;
  }
  for (const Befehl* befehl : Befehle) {
    if (befehl->name != argumente[0]) continue;
    argumente.erase(argumente.begin());
    for (std::string_view argument : argumente) {
      if (IstHilfe(argument)) {
        BefehlHilfe(aufruf.aus, *befehl);
        return StatusOk;
      }
    }
    return befehl->ausfuehren(aufruf);
  }
  aufruf.fehler << "quarzwiesel-cli: unknown command '" << argumente[0] << "'\n";
  Benutzung(aufruf.fehler);
  return StatusFalsch;
}

int Hauptprogramm(int argc, char** argv) {
  Sitzung sitzung;
  Aufruf aufruf{{argv + 1, argv + argc}, std::cin, std::cout, std::cerr, sitzung};
  const int status = Ausfuehren(aufruf);
  // Output that did not arrive (a full disk, a closed file) is an error, never
  // passed off as success; a subcommand that stopped for it has said so.
  return Ausgegeben(aufruf) ? status : StatusEinAusgabe;
}

}  // namespace

}  // namespace qw::cli

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return qw::cli::Hauptprogramm(argc, argv);
}
