#include "positionfile/Zeilenleser.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <system_error>

namespace qw {

Zeilenleser::Zeilenleser(std::istream& datei) : quelle_(datei.rdbuf()) {}

namespace {

// Why a stream failed, in the words of the file reader's other messages.
std::string Lesegrund(const std::system_error& fehler) {
  const std::error_code code = fehler.code();
  const bool systemfehler =
      code.category() == std::system_category() || code.category() == std::generic_category();
  if (systemfehler && code.value() == EIO) {
    return "Die Datei kann nicht gelesen werden: der Datentraeger meldet einen Lesefehler.";
  }
  if (systemfehler && code.value() == EISDIR) return "Das ist ein Ordner, keine Datei.";
  if (systemfehler && (code.value() == EACCES || code.value() == EPERM)) {
    return "Die Datei darf nicht gelesen werden.";
  }
  return std::string("Die Datei kann nicht gelesen werden (") +
         (systemfehler ? code.message() : fehler.what()) + ").";
}

}  // namespace

bool Zeilenleser::Nachfuellen() {
  if (zuEnde_ || quelle_ == nullptr) return false;
  std::streamsize gelesen = 0;
  try {
    gelesen = quelle_->sgetn(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  } catch (const std::system_error& fehler) {  // std::ios_base::failure among them
    fehlergrund_ = Lesegrund(fehler);
    fehlerzeile_ = zeilennummer_;
    gelesen = 0;
  }
  if (gelesen <= 0) {
    zuEnde_ = true;
    return false;
  }
  lesestelle_ = 0;
  fuellstand_ = static_cast<std::size_t>(gelesen);
  return true;
}

Zeile Zeilenleser::Lesen(std::size_t behalten) {
  Zeile zeile;
  ++zeilennummer_;
  for (;;) {
    if (lesestelle_ == fuellstand_ && !Nachfuellen()) return zeile;
    zeile.vorhanden = true;

    // 1. Where the line ends in this block, if it does: the first LF or NUL.
    //    memchr skips the rest of a long line a block at a time.
    const char* block = puffer_.data() + lesestelle_;
    const std::size_t verfuegbar = fuellstand_ - lesestelle_;
    const void* lf = std::memchr(block, '\n', verfuegbar);
    const std::size_t bisLf =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - block) : verfuegbar;
    const void* nul = std::memchr(block, '\0', bisLf);
    const std::size_t laenge = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - block) : bisLf;

    // 2. Keep the first characters, dropping every CR on the way.
    for (std::size_t i = 0; i < laenge && zeile.anfang.size() < behalten; ++i) {
      if (block[i] != '\r') zeile.anfang.push_back(block[i]);
    }

    // 3. Past the line's end, which is consumed too, or on to the next block.
    lesestelle_ += laenge;
    if (laenge < verfuegbar) {
      ++lesestelle_;
      return zeile;
    }
  }
}

}  // namespace qw
