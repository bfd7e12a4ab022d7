#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>

namespace qw {

// One line of a position file as the reader sees it.
struct Zeile {
  // The first characters of the line, CR bytes already dropped; never more
  // than the caller asked to keep.
  std::string anfang;
  // False when the file had ended before this line began: such a line reads
  // as empty, but a message can tell "missing" from "empty".
  bool vorhanden = false;
};

// Splits a binary stream into lines the way position files are read: a line
// ends at LF, at a NUL byte or at the end of the file; the LF or NUL is
// consumed and not part of the line; every CR is dropped wherever it stands;
// past the end every read gives an empty line. Only the characters a caller
// asks to keep are stored, so a file of any size, even one without a single
// line end, is read in a few kilobytes.
//
// A stream that fails to read (a device or network share that reports an
// error, a file the system will not give out) ends the reading as the end of
// the file would; Fehlergrund() then says why, in words for the user, and
// Fehlerzeile() which line was being read.
class Zeilenleser {
 public:
  // Bytes taken from the stream at a time.
  static constexpr std::size_t Blockgroesse = 4096;

  explicit Zeilenleser(std::istream& datei);

  // Reads the next line and keeps at most its first `behalten` characters.
  Zeile Lesen(std::size_t behalten);

  // "" while the stream has read without error.
  const std::string& Fehlergrund() const { return fehlergrund_; }
  int Fehlerzeile() const { return fehlerzeile_; }

 private:
  // Reads the next block once the current one is used up; false at the end.
  bool Nachfuellen();

  std::streambuf* quelle_;
  std::array<char, Blockgroesse> puffer_{};
  std::size_t lesestelle_ = 0;
  std::size_t fuellstand_ = 0;
  bool zuEnde_ = false;
  int zeilennummer_ = 0;  // of the line being read, from 1
  std::string fehlergrund_;
  int fehlerzeile_ = 0;
};

}  // namespace qw
