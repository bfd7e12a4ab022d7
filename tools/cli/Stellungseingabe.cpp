#include "Stellungseingabe.h"

#include <cerrno>
#include <cstring>
#include <ios>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "Text.h"

namespace qw::cli {

namespace {

// A position line is 49 characters; anything much longer is refused without
// being kept, so that endless input (/dev/zero) costs no memory.
constexpr std::size_t LaengsteZeile = 256;

bool Leerzeile(std::string_view zeile) {
  return zeile.find_first_not_of(" \t\r") == std::string_view::npos;
}

enum class Gelesen { Zeile, Ende, ZuLang, Fehler };

// One line of at most LaengsteZeile characters, without its LF. A read error
// is told apart from the end of the input, with its reason.
Gelesen ZeileHolen(std::istream& ein, std::string& zeile, std::string& grund) {
  zeile.clear();
  std::streambuf* quelle = ein.rdbuf();
  try {
    for (;;) {
      const auto zeichen = quelle->sbumpc();
      if (zeichen == std::char_traits<char>::eof()) return zeile.empty() ? Gelesen::Ende : Gelesen::Zeile;
      if (zeichen == '\n') return Gelesen::Zeile;
      if (zeile.size() == LaengsteZeile) return Gelesen::ZuLang;
      zeile.push_back(static_cast<char>(zeichen));
    }
  } catch (const std::system_error& fehler) {  // std::ios_base::failure: the read failed
    const std::error_category& art = fehler.code().category();
    grund = art == std::system_category() || art == std::generic_category() ? fehler.code().message()
                                                                            : fehler.what();
    return Gelesen::Fehler;
  }
}

}  // namespace

int StellungenBearbeiten(Aufruf& aufruf,
                         const std::function<void(const Stellung&, long zeilennummer)>& bearbeiten) {
  std::string zeile;
  std::string grund;
  long nummer = 0;
  for (;;) {
    const Gelesen gelesen = ZeileHolen(aufruf.ein, zeile, grund);
    if (gelesen == Gelesen::Ende) return StatusOk;
    ++nummer;
    if (gelesen == Gelesen::Fehler) {
      aufruf.fehler << "quarzwiesel-cli: standard input cannot be read: " << grund << '\n';
      return StatusEinAusgabe;
    }
    std::string fehler;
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
