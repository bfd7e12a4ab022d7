// quarzwiesel-cli: the game's opponent without a window, to study it and to
// test it at scale. One state for the whole run, as the game has it.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Befehl.h"

namespace qw::cli {

namespace {

// Every subcommand is one file and one row here.
const Befehl* const Befehle[] = {
    &SelbstspielBefehl,
    &SpaltenwahlBefehl,
    &ErklaerungBefehl,
    &DateiansichtBefehl,
};

void Benutzung(std::ostream& aus) {
  aus << "usage: quarzwiesel-cli <command> [arguments]\n"
         "       quarzwiesel-cli <command> --help\n"
         "\n"
         "The computer opponent of Quarzwiesel (Vier gewinnt) without a window.\n"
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

}  // namespace

int Hauptprogramm(int argc, char** argv) {
  std::vector<std::string_view> argumente(argv + 1, argv + argc);
  if (argumente.empty()) {
    std::cerr << "quarzwiesel-cli: no command given\n";
    Benutzung(std::cerr);
    return StatusFalsch;
  }
  if (IstHilfe(argumente[0])) {
    Benutzung(std::cout);
    return StatusOk;
  }
  for (const Befehl* befehl : Befehle) {
    if (befehl->name != argumente[0]) continue;
    argumente.erase(argumente.begin());
    for (std::string_view argument : argumente) {
      if (IstHilfe(argument)) {
        BefehlHilfe(std::cout, *befehl);
        return StatusOk;
      }
    }
    Sitzung sitzung;
    Aufruf aufruf{argumente, std::cin, std::cout, std::cerr, sitzung};
    const int status = befehl->ausfuehren(aufruf);
    // Output that did not arrive (a full disk, a closed file) is an error,
    // never passed off as success.
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
      const int fehler = errno;
      std::cerr << "quarzwiesel-cli: standard output cannot be written"
                << (fehler != 0 ? std::string(": ") + std::strerror(fehler) : std::string()) << '\n';
      return StatusEinAusgabe;
    }
    return status;
  }
  std::cerr << "quarzwiesel-cli: unknown command '" << argumente[0] << "'\n";
  Benutzung(std::cerr);
  return StatusFalsch;
}

}  // namespace qw::cli

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return qw::cli::Hauptprogramm(argc, argv);
}
