/*
 * Takes input lines character by character, with a bound on what is kept and what is skipped. It
 * reads from the stream buffer directly, because the stream's own read functions would by default
 * catch a read error and leave only a flag, losing the reason. After ZuLang the caller may call
 * RestVerwerfen to get to the next line.
 */
#include "Zeilenquelle.h"

#include <istream>
#include <system_error>

namespace qw::cli {

namespace {

// The reason of a failed read, in words.
std::string Grund(const std::system_error& fehler) {
  const std::error_category& art = fehler.code().category();
  return art == std::system_category() || art == std::generic_category() ? fehler.code().message()
                                                                         : fehler.what();
}

}  // namespace

Gelesen ZeileHolen(std::istream& ein, std::string& zeile, std::string& grund) {
  zeile.clear();
  std::streambuf* quelle = ein.rdbuf();
  try {
    for (;;) {
      const auto zeichen = quelle->sbumpc();
      // A last line without an LF still counts as a line; the next call then reports the end.
      if (zeichen == std::char_traits<char>::eof()) return zeile.empty() ? Gelesen::Ende : Gelesen::Zeile;
      if (zeichen == '\n') return Gelesen::Zeile;
      // Tested after the LF, so a line of exactly 256 characters passes. The 257th has been
      // consumed and is dropped.
      if (zeile.size() == LaengsteZeile) return Gelesen::ZuLang;
      zeile.push_back(static_cast<char>(zeichen));
    }
  } catch (const std::system_error& fehler) {  // std::ios_base::failure: the read failed
    grund = Grund(fehler);
    return Gelesen::Fehler;
  }
}

Gelesen RestVerwerfen(std::istream& ein, std::string& grund) {
  std::streambuf* quelle = ein.rdbuf();
  try {
    // The bound makes endless input without an LF end in ZuLang instead of looping forever.
    for (std::size_t gelesen = 0; gelesen < LaengsterRest; ++gelesen) {
      const auto zeichen = quelle->sbumpc();
      if (zeichen == std::char_traits<char>::eof()) return Gelesen::Ende;
      if (zeichen == '\n') return Gelesen::Zeile;
    }
    return Gelesen::ZuLang;
  } catch (const std::system_error& fehler) {
    grund = Grund(fehler);
    return Gelesen::Fehler;
  }
}

bool Leerzeile(std::string_view zeile) {
  return zeile.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace qw::cli
