#include "positionfile/Zeilenleser.h"

#include <cstring>
#include <istream>

namespace qw {

Zeilenleser::Zeilenleser(std::istream& datei) : quelle_(datei.rdbuf()) {}

bool Zeilenleser::Nachfuellen() {
  if (zuEnde_ || quelle_ == nullptr) return false;
  const std::streamsize gelesen =
      quelle_->sgetn(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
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
