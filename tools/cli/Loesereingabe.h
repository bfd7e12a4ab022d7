#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Befehl.h"
#include "solver/Bitstellung.h"
#include "solver/Loeser.h"

namespace qw::cli {

// What solve, analyse and review share: the solver's memory and their input.

// The solver's table, unless --memory says otherwise, and the bounds of what
// --memory takes, in MiB.
inline constexpr std::size_t StandardSpeicherMiB = 256;
inline constexpr std::size_t KleinsterSpeicherMiB = 4;
inline constexpr std::size_t GroessterSpeicherMiB = 1024;

// The threads the solver searches with: one per core.
int SuchFaeden();

// Takes "--memory MB" out of the arguments into `bytes`. An empty string, or
// what is wrong with it.
std::string SpeicherNehmen(std::vector<std::string_view>& argumente, std::size_t& bytes);

// Reads the input to its end, a line at a time, each without the blanks
// around it and a Windows line end's CR, and hands it to `bearbeiten`,
// which answers it and returns nothing, or returns why it refuses it: that
// reason goes to the error stream with the line's number, and the lines after
// it are still read. A line longer than LaengsteZeile is refused unread.
// StatusOk, or StatusFalsch at the end when a line was refused; input that
// cannot be read or output that cannot be written ends the run with
// StatusEinAusgabe.
using Zeilenhandler = std::function<std::string(std::string_view zeile)>;
int ZeilenBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Zeilenhandler& bearbeiten);

// What a good line or file gives: the text to print before its answer (the
// line as read, or the file's path) and the position.
using Positionshandler = std::function<void(std::string_view text, const Bitstellung& stellung)>;

// ZeilenBearbeiten with one position a line: a move string ("4453", the
// empty line for the empty board) or the position line of bestmove
// ("0000000/.../0001000 2"). Each good line goes to `bearbeiten` and its
// answer is handed on at once.
int PositionszeilenBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Positionshandler& bearbeiten);

// The same for position files, read as "Laden" reads them.
int PositionsdateienBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Positionshandler& bearbeiten);

// What solve and analyse do alike: take --memory, make the solver, and hand
// it each position of the input, the lines of standard input or the files
// the call names.
using Antwort = std::function<void(std::string_view text, const Bitstellung& stellung, Loeser& loeser)>;
int PositionenBeantworten(Aufruf& aufruf, const Befehl& befehl, const Antwort& antworten);

// The error stream's beginning for a subcommand: "quarzwiesel-cli NAME: ".
std::string Vorsatz(const Befehl& befehl);

}  // namespace qw::cli
