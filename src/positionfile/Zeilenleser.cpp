#include "positionfile/Zeilenleser.h"

#include <istream>

namespace qw {

namespace {
constexpr int LF = 0x0A;
constexpr int CR = 0x0D;
constexpr int NUL = 0x00;
}  // namespace

Zeilenleser::Zeilenleser(std::istream& datei) : quelle_(datei.rdbuf()) {}

int Zeilenleser::NaechstesByte() {
  if (lesestelle_ == fuellstand_) {
    // Reading in blocks instead of one call per byte keeps a huge file quick;
    // the block is the only copy of the file that is ever held.
    if (zuEnde_ || quelle_ == nullptr) return -1;
    const std::streamsize gelesen = quelle_->sgetn(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
    if (gelesen <= 0) {
      zuEnde_ = true;
      return -1;
    }
    lesestelle_ = 0;
    fuellstand_ = static_cast<std::size_t>(gelesen);
  }
  return static_cast<unsigned char>(puffer_[lesestelle_++]);
}

Zeile Zeilenleser::Lesen(std::size_t behalten) {
  Zeile zeile;
  for (;;) {
    const int byte = NaechstesByte();
    if (byte < 0) return zeile;
    zeile.vorhanden = true;
    if (byte == LF || byte == NUL) return zeile;
    if (byte == CR) continue;
    if (zeile.anfang.size() < behalten) zeile.anfang.push_back(static_cast<char>(byte));
  }
}

}  // namespace qw
