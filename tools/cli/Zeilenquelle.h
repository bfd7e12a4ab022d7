#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qw::cli {

// A line of input is kept only up to this many characters: the longest line
// any subcommand reads (a position line) is 49, and endless input (/dev/zero)
// must cost no memory.
inline constexpr std::size_t LaengsteZeile = 256;

enum class Gelesen { Zeile, Ende, ZuLang, Fehler };

// One line of at most LaengsteZeile characters, without its LF; ZuLang for a
// longer one, whose rest stays unread. A read error is told apart from the
// end of the input, with its reason in `grund`.
Gelesen ZeileHolen(std::istream& ein, std::string& zeile, std::string& grund);

// The rest of a line that was too long is skipped up to LaengsterRest
// characters: Zeile once its LF is passed, Ende at the end of the input,
// ZuLang when there is no LF that soon (no text of lines: /dev/zero), and
// Fehler as ZeileHolen has it.
inline constexpr std::size_t LaengsterRest = std::size_t{1} << 20;
Gelesen RestVerwerfen(std::istream& ein, std::string& grund);

// Whether the line holds nothing but blanks (and a Windows line end's CR).
bool Leerzeile(std::string_view zeile);

}  // namespace qw::cli
