/*
 * Turns positions from standard input or from files into solver positions and hands them to a
 * subcommand's answer function. PositionenBeantworten takes the memory option, makes one Loeser
 * for the run and picks the source: lines go through PositionszeilenBearbeiten and
 * ZeilenBearbeiten, files through PositionsdateienBearbeiten. A refused line or file as a rule
 * only marks the status and the run goes on, while standard input that cannot be read or output
 * that fails ends it.
 */
#include "Loesereingabe.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <thread>

#include "Dateilesen.h"
#include "Stellungszeile.h"
#include "Text.h"
#include "Zeilenquelle.h"
#include "solver/Aufstellung.h"

namespace qw::cli {

namespace {

// A line of blanks only must leave early, since substr throws for a start of npos. "  4453\r"
// starts at 2 and ends at 5, which keeps 5 - 2 + 1 = 4 characters.
std::string_view OhneRaender(std::string_view zeile) {
  const std::size_t anfang = zeile.find_first_not_of(" \t\r");
  if (anfang == std::string_view::npos) return {};
  return zeile.substr(anfang, zeile.find_last_not_of(" \t\r") - anfang + 1);
}

// A line holding a '/' is a position line, any other a move string.
Aufstellung ZeileAufstellen(std::string_view zeile) {
  if (zeile.find('/') == std::string_view::npos) return AusZugfolge(zeile);
  Stellung stellung;
  const std::string fehler = ZeileLesen(zeile, stellung);
  if (!fehler.empty()) return {{}, fehler};
  return AusFeld(stellung.Spielfeld, stellung.SpielerAmZug);
}

}  // namespace

std::string Vorsatz(const Befehl& befehl) {
  return Text("quarzwiesel-cli ", befehl.name, ": ");
}

int SuchFaeden() {
  // hardware_concurrency may return 0 when the number is unknown, which becomes 1 thread; 16
  // become 8.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

std::string SpeicherNehmen(std::vector<std::string_view>& argumente, std::size_t& bytes) {
  std::size_t mib = StandardSpeicherMiB;
  for (auto it = argumente.begin(); it != argumente.end(); ++it) {
    if (*it != "--memory") continue;
    if (it + 1 == argumente.end()) return "--memory needs a size in MiB";
    const std::string_view text = *(it + 1);
    // from_chars stops at the first character that is no digit, so the end has to be checked too:
    // "64x" gives 64 but is refused.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), mib);
    if (fehler != std::errc() || ende != text.data() + text.size() || mib < KleinsterSpeicherMiB ||
        mib > GroessterSpeicherMiB) {
      return Text("--memory takes a whole number of MiB from ", KleinsterSpeicherMiB, " to ",
                  GroessterSpeicherMiB, ", not '", Lesbar(text), "'");
    }
    // Erasing invalidates `it`, so the loop has to end here. PositionenBeantworten takes what is
    // left as file names.
    argumente.erase(it, it + 2);
    break;
  }
  bytes = mib << 20;
  return {};
}

int ZeilenBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Zeilenhandler& bearbeiten) {
  std::string zeile;
  std::string grund;
  int status = StatusOk;
  for (long nummer = 1;; ++nummer) {
    Gelesen gelesen = ZeileHolen(aufruf.ein, zeile, grund);
    if (gelesen == Gelesen::Ende) return status;
    if (gelesen == Gelesen::ZuLang) {
      aufruf.fehler << Vorsatz(befehl) << "line " << nummer << ": the line is longer than " << LaengsteZeile
                    << " characters\n";
      status = StatusFalsch;
      // Skips to the end of the overlong line so that the next round starts at a fresh one and the
      // numbers stay right. A read error met here passes the three tests and is reported by the
      // check below.
      gelesen = RestVerwerfen(aufruf.ein, grund);
      if (gelesen == Gelesen::Zeile) continue;
      if (gelesen == Gelesen::Ende) return status;
      if (gelesen == Gelesen::ZuLang) {
        aufruf.fehler << Vorsatz(befehl) << "line " << nummer << " goes on for more than " << LaengsterRest
                      << " characters: this is no text of positions or games, the rest is not read\n";
        return StatusFalsch;
      }
    }
    if (gelesen == Gelesen::Fehler) {
      aufruf.fehler << "quarzwiesel-cli: standard input cannot be read: " << grund << '\n';
      return StatusEinAusgabe;
    }
    if (const std::string fehler = bearbeiten(OhneRaender(zeile)); !fehler.empty()) {
      // Bytes of the input that show nothing readable are named by their code.
      aufruf.fehler << Vorsatz(befehl) << "line " << nummer << ": " << Lesbar(fehler) << '\n';
      status = StatusFalsch;
      continue;
    }
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
}

int PositionszeilenBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Positionshandler& bearbeiten) {
  return ZeilenBearbeiten(aufruf, befehl, [&](std::string_view zeile) {
    const Aufstellung aufstellung = ZeileAufstellen(zeile);
    if (aufstellung) bearbeiten(zeile, *aufstellung.stellung);
    // Empty for a good line, which ZeilenBearbeiten takes as answered.
    return aufstellung.fehler;
  });
}

int PositionsdateienBearbeiten(Aufruf& aufruf, const Befehl& befehl, const Positionshandler& bearbeiten) {
  int status = StatusOk;
  for (const std::string_view argument : aufruf.argumente) {
    const std::string pfad(argument);
    const Dateistellung gelesen = DateiLesen(pfad);
    if (!gelesen.stellung) {
      aufruf.fehler << Vorsatz(befehl) << gelesen.meldung << '\n';
      status = StatusFalsch;
      continue;
    }
    // A file that was read can still give no solver position, so there is a second refusal with
    // its own message.
    const Aufstellung aufstellung = AusFeld(gelesen.stellung->Spielfeld, gelesen.stellung->SpielerAmZug);
    if (!aufstellung) {
      aufruf.fehler << Vorsatz(befehl) << Lesbar(pfad) << ": " << aufstellung.fehler << '\n';
      status = StatusFalsch;
      continue;
    }
    bearbeiten(Lesbar(pfad), *aufstellung.stellung);
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
  return status;
}

int PositionenBeantworten(Aufruf& aufruf, const Befehl& befehl, const Antwort& antworten) {
  std::size_t bytes = 0;
  // Must come before the test for empty arguments: with "--memory 64" alone, the lines of standard
  // input are meant, not files.
  if (const std::string fehler = SpeicherNehmen(aufruf.argumente, bytes); !fehler.empty()) {
    return FalscherAufruf(aufruf, befehl, fehler);
  }
  Loeser loeser(bytes, SuchFaeden());
  const auto bearbeiten = [&](std::string_view text, const Bitstellung& stellung) {
    antworten(text, stellung, loeser);
  };
  if (aufruf.argumente.empty()) return PositionszeilenBearbeiten(aufruf, befehl, bearbeiten);
  return PositionsdateienBearbeiten(aufruf, befehl, bearbeiten);
}

}  // namespace qw::cli
