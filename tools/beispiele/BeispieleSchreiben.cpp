// quarzwiesel-beispiele FOLDER: writes the example positions into FOLDER
// (normally the source tree's Beispiel-Situationen), with the game's writer.

#include <iostream>
#include <string>

#include "Beispiele.h"
#include "platform/os/Files.h"
#include "positionfile/Stellungsdatei.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quarzwiesel-beispiele FOLDER\n";
    return 2;
  }
  int status = 0;
  for (const qw::Beispiel& beispiel : qw::Beispiele) {
    const qw::Spielbrett brett = qw::BrettNachZuegen(beispiel.zuege);
    const std::string pfad = std::string(argv[1]) + "/" + beispiel.datei;
    const qw::Failure fehler =
        qw::WriteFileSafely(pfad, qw::StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug()));
    if (fehler) {
      std::cerr << pfad << ": " << fehler.reason << "\n";
      status = 1;
    } else {
      std::cout << pfad << "\n";
    }
  }
  return status;
}
