/*
 * Checks the position-file format in both directions, the line reader Zeilenleser and the rule for
 * the .txt ending. The tests build a text with Datei or write one with StellungSchreiben, pass it
 * through Lies to StellungLesen and compare the result with a board made by helpers outside the
 * reader. Accepted and refused inputs stand in tables of named cases, the refused ones with the
 * exact line, character and wording expected. Two stream buffers supply what a plain string
 * cannot: a gigabyte made block by block, and a source that throws partway through reading.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Brettbau.h"
#include "positionfile/Stellungsdatei.h"
#include "positionfile/Zeilenleser.h"

namespace qw {
namespace {

// Opened in binary mode so that CR LF reaches the comparison unchanged. A missing file fails the
// test by name and yields an empty string; the check is an EXPECT because an ASSERT cannot be used
// in a function that returns a value.
std::string Golden(const std::string& name) {
  std::ifstream datei(std::string(QW_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(datei.is_open()) << name;
  return std::string(std::istreambuf_iterator<char>(datei), {});
}

// Builds the value a read position is compared with: the whole cell array, sized by Feld, plus the
// side to move.
Stellung StellungAus(const Spielbrett& brett) {
  Stellung stellung;
  std::memcpy(stellung.Spielfeld, brett.Spielfeld(), sizeof(Feld));
  stellung.SpielerAmZug = brett.SpielerAmZug();
  return stellung;
}

Leseergebnis Lies(const std::string& inhalt) {
  std::istringstream datei(inhalt, std::ios::binary);
  return StellungLesen(datei);
}

// A file from its ten lines, each ended with `ende`.
std::string Datei(const std::vector<std::string>& zeilen, const std::string& ende = "\r\n") {
  std::string text;
  for (const auto& zeile : zeilen) text += zeile + ende;
  return text;
}

// With these, the ten lines are header, separator, six board lines from the top row down (3 to 8),
// separator, side to move (10). With CR LF and "2 ist am Zug" that makes 58 + 22 + 6 * 9 + 22 + 14
// = 170 bytes.
const std::string Kopf = "Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:";
const std::string Trenner = "--------------------";
const std::string L = "0000000";  // an empty board line

// ---------------------------------------------------------------------------
// Writing

TEST(StellungSchreibenTest, MatchesTheGoldenFilesByteForByteAndReadsThemBack) {
  // Compared with files on disk, because a round trip alone would not notice a change of format
  // made in the writer and the reader alike.
  const Spielbrett ersterZug = test::BrettNachZuegen("3");
  EXPECT_EQ(StellungSchreiben(ersterZug.Spielfeld(), ersterZug.SpielerAmZug()), Golden("Erster Zug.txt"));
  const Spielbrett leer;
  EXPECT_EQ(StellungSchreiben(leer.Spielfeld(), leer.SpielerAmZug()), Golden("Leeres Brett.txt"));

  const Leseergebnis gelesen = Lies(Golden("Erster Zug.txt"));
  ASSERT_TRUE(gelesen) << gelesen.fehler.meldung;
  EXPECT_EQ(*gelesen.stellung, StellungAus(ersterZug));
}

TEST(StellungSchreibenTest, EveryRandomPlayedPositionIs170BytesAndReadsBackTheSame) {
  // The seed is fixed and the raw generator output is reduced with %, so the same games are played
  // in every run and a failure can be repeated. A standard distribution could give other numbers
  // with another library.
  std::mt19937 zufall(20240601);
  for (int runde = 0; runde < 3000; ++runde) {
    // A game played at random up to a random length; it may hold a line of
    // four or be full, which files must carry too.
    Spielbrett brett;
    // Puts the board's own empty cells back and changes just the side that begins, by even and odd
    // rounds, so that the side to move does not follow from the number of stones.
    brett.Aufstellen(brett.Spielfeld(), (runde % 2 == 0) ? Farbe::Rot : Farbe::Gelb);
    // Gives 0 to 42, and 42 is the number of cells (7 * 6). It is an upper bound on the stones: a
    // throw for which ZugIn returns no move is skipped, not repeated.
    const int zuege = static_cast<int>(zufall() % 43);
    for (int zug = 0; zug < zuege; ++zug) {
      const std::optional<Zug> einwurf = brett.ZugIn(ZuSpalte(static_cast<int>(zufall() % Spaltenzahl)));
      if (einwurf) brett.Einwerfen(*einwurf);
    }
    const std::string text = StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug());
    // ASSERT ends the test at the first bad game, which is printed as text, instead of repeating
    // the failure for up to 3000 rounds.
    ASSERT_EQ(text.size(), Stellungsdateigroesse);
    const Leseergebnis gelesen = Lies(text);
    ASSERT_TRUE(gelesen) << gelesen.fehler.meldung << "\n" << text;
    ASSERT_EQ(*gelesen.stellung, StellungAus(brett)) << text;
  }
}

// ---------------------------------------------------------------------------
// Reading what is accepted

struct AnnahmeFall {
  // Becomes the last part of the test's name, so it must be unique in its table and hold just
  // letters, digits and underscores.
  const char* name;
  std::string inhalt;
  const char* brett;  // as test::BrettAus reads it, top row first
  Farbe amZug;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be printed as the raw bytes of the object.
void PrintTo(const AnnahmeFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class AnnahmeTest : public ::testing::TestWithParam<AnnahmeFall> {};

// The expected board comes from the short slash-separated text, not from the file content, so a
// mistake in reading cannot cancel itself out.
TEST_P(AnnahmeTest, LoadsThePosition) {
  const Leseergebnis gelesen = Lies(GetParam().inhalt);
  ASSERT_TRUE(gelesen) << gelesen.fehler.meldung;
  EXPECT_EQ(*gelesen.stellung, StellungAus(test::BrettAus(GetParam().brett, GetParam().amZug)));
}

// The bottom row stands last, with a red stone in its fourth column. It is shared by the cases
// that vary the form of the file but not the position.
const char* const ErsterZug = "0000000/0000000/0000000/0000000/0000000/0001000";

// Characters that are not digits count as empty cells and still take up a column: " 1a2b\t2"
// becomes 0102002. A CR takes up none, so "00\r01\r\r000" becomes 0001000. Short lines are filled
// with empty cells, so "12" becomes 1200000. The NUL line end is built as std::string(1, '\0')
// because the literal "\0" would convert to an empty string.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnnahmeTest,
    ::testing::Values(
        AnnahmeFall{"cr_lf", Datei({Kopf, Trenner, L, L, L, L, L, "0001000", Trenner, "2 ist am Zug"}),
                    ErsterZug, Farbe::Gelb},
        AnnahmeFall{"nur_lf", Datei({Kopf, Trenner, L, L, L, L, L, "0001000", Trenner, "2 ist am Zug"}, "\n"),
                    ErsterZug, Farbe::Gelb},
        AnnahmeFall{
            "nul_als_zeilenende",
            Datei({Kopf, Trenner, L, L, L, L, L, "0001000", Trenner, "2 ist am Zug"}, std::string(1, '\0')),
            ErsterZug, Farbe::Gelb},
        AnnahmeFall{"cr_mitten_in_der_zeile",
                    Datei({Kopf, Trenner, L, L, L, L, L, "00\r01\r\r000", Trenner, "\r2 ist am Zug"}),
                    ErsterZug, Farbe::Gelb},
        // Only characters 1 to 7 count: digits after them are not even checked.
        AnnahmeFall{"text_nach_dem_siebten",
                    Datei({Kopf, Trenner, L, L, L, L, "00000009", "0001000xyz99", Trenner, "2"}), ErsterZug,
                    Farbe::Gelb},
        AnnahmeFall{"kurze_zeile", Datei({Kopf, Trenner, L, L, L, L, "", "12", Trenner, "1 ist am Zug"}),
                    "0000000/0000000/0000000/0000000/0000000/1200000", Farbe::Rot},
        AnnahmeFall{"leerzeichen_und_buchstaben",
                    Datei({Kopf, Trenner, L, L, L, L, "x1  -  ", " 1a2b\t2", Trenner, "1"}),
                    "0000000/0000000/0000000/0000000/0100000/0102002", Farbe::Rot},
        AnnahmeFall{"kopf_und_trenner_beliebig",
                    Datei({"irgendwas", "", L, L, L, L, L, "0001000", "=====", "2 ist am Zug, sagt Oma"}),
                    ErsterZug, Farbe::Gelb},
        AnnahmeFall{"ohne_letztes_zeilenende",
                    Datei({Kopf, Trenner, L, L, L, L, L, "0001000", Trenner}) + "2 ist am Zug", ErsterZug,
                    Farbe::Gelb},
        AnnahmeFall{"rest_nach_zeile_10",
                    Datei({Kopf, Trenner, L, L, L, L, L, "0001000", Trenner, "2 ist am Zug", "9999999", "3"}),
                    ErsterZug, Farbe::Gelb},
        // Four in a row is the end-of-game check's business after the next move.
        AnnahmeFall{"schon_vier_in_einer_reihe",
                    Datei({Kopf, Trenner, L, L, L, L, "2220000", "1111000", Trenner, "2 ist am Zug"}),
                    "0000000/0000000/0000000/0000000/2220000/1111000", Farbe::Gelb},
        AnnahmeFall{"volles_brett",
                    Datei({Kopf, Trenner, "1122112", "1122112", "2211221", "1122112", "2211221", "2211221",
                           Trenner, "1 ist am Zug"}),
                    "1122112/1122112/2211221/1122112/2211221/2211221", Farbe::Rot}),
    [](const auto& fall) { return fall.param.name; });

// ---------------------------------------------------------------------------
// Reading what is refused

struct AblehnungFall {
  const char* name;
  std::string inhalt;
  int zeile, spalte;
  std::string meldung;
};

void PrintTo(const AblehnungFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class AblehnungTest : public ::testing::TestWithParam<AblehnungFall> {};

// The wording is compared in full, so a changed message in the reader needs the same change in the
// constants below.
TEST_P(AblehnungTest, RefusesWithTheLineTheCharacterAndTheReason) {
  const Leseergebnis gelesen = Lies(GetParam().inhalt);
  ASSERT_FALSE(gelesen);
  EXPECT_EQ(gelesen.fehler.zeile, GetParam().zeile);
  EXPECT_EQ(gelesen.fehler.spalte, GetParam().spalte);
  EXPECT_EQ(gelesen.fehler.meldung, GetParam().meldung);
}

// Follows directly on the digit, as in "Die Ziffer 3 ist kein Stein", hence the leading space.
const std::string KeinStein = " ist kein Stein. Erlaubt sind 0 (leer), 1 (rot) und 2 (gelb).";
const std::string Schwebt =
    "Der Stein schwebt, denn das Feld darunter ist leer. Die Steine einer Spalte liegen lueckenlos von unten "
    "an aufeinander.";
const std::string AmZugFehlt =
    "Zeile 10: Die Datei endet vor dieser Zeile. Hier muss stehen, wer am Zug ist: 1 (rot) oder 2 (gelb).";
const std::string AmZugLeer =
    "Zeile 10: Die Zeile ist leer. An ihrem Anfang muss stehen, wer am Zug ist: 1 (rot) oder 2 (gelb).";
// Left open at the end: the cases add the character in quotes, the words for a space, or the code
// of a byte outside ASCII.
const std::string AmZugFalsch =
    "Zeile 10, Spalte 1: Wer am Zug ist, steht hier als 1 (rot) oder 2 (gelb), nicht als ";

INSTANTIATE_TEST_SUITE_P(
    Faelle, AblehnungTest,
    ::testing::Values(
        AblehnungFall{"ziffer_3", Datei({Kopf, Trenner, L, L, L, L, L, "0003000", Trenner, "1"}), 8, 4,
                      "Zeile 8, Spalte 4: Die Ziffer 3" + KeinStein},
        AblehnungFall{"ziffer_9_oben_rechts", Datei({Kopf, Trenner, "0000009", L, L, L, L, L, Trenner, "1"}),
                      3, 7, "Zeile 3, Spalte 7: Die Ziffer 9" + KeinStein},
        // The first bad digit in reading order is named, before a bad side to move.
        AblehnungFall{"erste_ziffer_zaehlt",
                      Datei({Kopf, Trenner, L, L, L, "0500000", "0040000", L, Trenner, "x"}), 6, 2,
                      "Zeile 6, Spalte 2: Die Ziffer 5" + KeinStein},
        AblehnungFall{"schwebender_stein",
                      Datei({Kopf, Trenner, L, L, L, L, "0010000", "1000000", Trenner, "2"}), 7, 3,
                      "Zeile 7, Spalte 3: " + Schwebt},
        AblehnungFall{"luecke_in_der_mitte",
                      Datei({Kopf, Trenner, L, L, "0000010", L, "0000020", "0000010", Trenner, "1"}), 5, 6,
                      "Zeile 5, Spalte 6: " + Schwebt},
        AblehnungFall{"am_zug_3", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner, "3 ist am Zug"}), 10, 1,
                      AmZugFalsch + "\"3\"."},
        AblehnungFall{"am_zug_0", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner, "0"}), 10, 1,
                      AmZugFalsch + "\"0\"."},
        AblehnungFall{"am_zug_leerzeichen", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner, " 1"}), 10, 1,
                      AmZugFalsch + "ein Leerzeichen."},
        AblehnungFall{"am_zug_umlaut", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner, "\xC3\x84"}), 10, 1,
                      AmZugFalsch + "das Zeichen mit dem Code 195."},
        AblehnungFall{"am_zug_leer", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner, ""}), 10, 0, AmZugLeer},
        AblehnungFall{"am_zug_nul", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner}) + std::string(1, '\0'),
                      10, 0, AmZugLeer},
        AblehnungFall{"am_zug_fehlt", Datei({Kopf, Trenner, L, L, L, L, L, L, Trenner}), 10, 0, AmZugFehlt},
        AblehnungFall{"kurze_datei", Datei({Kopf, Trenner, L, L}), 10, 0, AmZugFehlt},
        AblehnungFall{"leere_datei", "", 10, 0, AmZugFehlt}),
    [](const auto& fall) { return fall.param.name; });

// A stream of `groesse` bytes of 'x' that exists only one block at a time:
// a file far larger than memory should allow.
class Riesendatei : public std::streambuf {
 public:
  // One block of 65536 bytes serves for the whole stream, so a gigabyte is 16384 refills of the
  // same memory.
  explicit Riesendatei(std::uint64_t groesse) : rest_(groesse), block_(1 << 16, 'x') {}

 protected:
  // Called when the current block is used up. It must return the first character of the new block
  // without consuming it, and end of file once nothing is left.
  int_type underflow() override {
    if (rest_ == 0) return traits_type::eof();
    // The cast is applied just when the rest is smaller than a block, so a large 64-bit count is
    // not cut off where size_t has 32 bits.
    const std::size_t n = rest_ < block_.size() ? static_cast<std::size_t>(rest_) : block_.size();
    rest_ -= n;
    setg(block_.data(), block_.data(), block_.data() + n);
    return traits_type::to_int_type(block_[0]);
  }

 private:
  // Bytes not yet handed out; a block is subtracted as soon as it is offered, before the caller
  // has read it.
  std::uint64_t rest_;
  std::string block_;
};

TEST(StellungLesenTest, AGigabyteWithoutALineEndIsReadThroughAndRefused) {
  Riesendatei quelle(std::uint64_t{1} << 30);
  std::istream datei(&quelle);
  const Leseergebnis gelesen = StellungLesen(datei);
  ASSERT_FALSE(gelesen);
  EXPECT_EQ(gelesen.fehler.meldung, AmZugFehlt);
}

// The first line has ten letters and seven are asked for. The second call must return "xy" and not
// "hij": what is not kept is still skipped up to the line end. "xy" has no line end of its own but
// counts as present.
TEST(ZeilenleserTest, KeepsOnlyWhatItIsAskedForAndReadsEmptyPastTheEnd) {
  std::istringstream datei("abcdefghij\r\nxy", std::ios::binary);
  Zeilenleser leser(datei);
  EXPECT_EQ(leser.Lesen(7).anfang, "abcdefg");
  const Zeile letzte = leser.Lesen(7);
  EXPECT_EQ(letzte.anfang, "xy");
  EXPECT_TRUE(letzte.vorhanden);
  for (int i = 0; i < 3; ++i) {
    const Zeile danach = leser.Lesen(7);
    EXPECT_EQ(danach.anfang, "");
    EXPECT_FALSE(danach.vorhanden);
  }
}

// A line end that falls on the boundary between two blocks of the reader, or
// a CR LF split by it, ends the line exactly as anywhere else.
TEST(ZeilenleserTest, LineEndsOnABlockBoundary) {
  // Taken from the reader itself, so the cases stay on the boundary if the block size changes.
  constexpr std::size_t Block = Zeilenleser::Blockgroesse;
  struct Fall {
    std::size_t laenge;  // bytes of the first line before its end
    const char* ende;
  };
  // With Block - 1 bytes an LF is the last byte of the first block; with Block bytes it is the
  // first of the second. With Block - 1 and CR LF the pair is split between the two blocks.
  const Fall faelle[] = {
      {Block - 1, "\n"}, {Block, "\n"},     {Block + 1, "\n"}, {Block - 1, "\r\n"},   {Block - 2, "\r\n"},
      {Block, "\r\n"},   {Block - 1, "\0"}, {Block, "\0"},     {2 * Block - 1, "\n"}, {2 * Block, "\r\n"},
  };
  for (const Fall& fall : faelle) {
    std::string daten(fall.laenge, 'x');
    // strlen gives 0 for the NUL case, so its single byte is counted by hand.
    daten.append(fall.ende, fall.ende[0] == '\0' ? 1 : std::strlen(fall.ende));
    daten += "zwei\r\n";
    std::istringstream datei(daten, std::ios::binary);
    Zeilenleser leser(datei);
    const std::string was = std::to_string(fall.laenge) + " bytes, then " +
                            (fall.ende[0] == '\r'   ? "CR LF"
                             : fall.ende[0] == '\n' ? "LF"
                                                    : "NUL");
    // 3 * Block is more than the longest first line (2 * Block), so nothing is cut and the size
    // shows a lost or added byte.
    EXPECT_EQ(leser.Lesen(3 * Block).anfang.size(), fall.laenge) << was;
    // A CR LF counted as two line ends would give an empty line here instead of "zwei".
    EXPECT_EQ(leser.Lesen(10).anfang, "zwei") << was;
    EXPECT_FALSE(leser.Lesen(10).vorhanden) << was;
  }
}

// A stream whose reading fails after some bytes, as a failing disk or a
// network share does.
class Lesefehlerquelle : public std::streambuf {
 public:
  // The bytes before the failure are offered at once, and underflow is reached when they are used
  // up. The pointers lead into anfang_, so that string must not change afterwards.
  explicit Lesefehlerquelle(std::string anfang) : anfang_(std::move(anfang)) {
    setg(anfang_.data(), anfang_.data(), anfang_.data() + anfang_.size());
  }

 protected:
  int_type underflow() override {
    // Returning end of file here would look like a file that is merely short. The exception is
    // what tells a failed read from a normal end.
    throw std::ios_base::failure("read", std::error_code(EIO, std::system_category()));
  }

 private:
  std::string anfang_;
};

TEST(StellungLesenTest, AReadErrorRefusesTheFileWithItsReason) {
  // Within the board lines, and in the last line.
  for (const std::string& anfang :
       {std::string("Kopf\r\n--\r\n0000000\r\n00"), std::string("K\n-\n0\n0\n0\n0\n0\n0\n-\n")}) {
    Lesefehlerquelle quelle(anfang);
    std::istream datei(&quelle);
    Leseergebnis gelesen;
    ASSERT_NO_THROW(gelesen = StellungLesen(datei));
    ASSERT_FALSE(gelesen);
    EXPECT_NE(gelesen.fehler.meldung.find("Lesefehler"), std::string::npos) << gelesen.fehler.meldung;
  }
  // A real one: the file system gives out no bytes of this file. Linux says
  // EIO, which has words of our own; Wine passes on its own reason.
  std::ifstream speicher("/proc/self/mem", std::ios::binary);
  // Opening succeeds and the first read fails, because nothing is mapped at address 0 of the
  // process. This covers an error found on reading rather than on opening.
  ASSERT_TRUE(speicher.is_open());
  Leseergebnis gelesen;
  ASSERT_NO_THROW(gelesen = StellungLesen(speicher));
  ASSERT_FALSE(gelesen);
  // rfind with position 0 tests for a beginning, leaving the reason after it free to differ
  // between systems.
  EXPECT_EQ(gelesen.fehler.meldung.rfind("Zeile 1: Die Datei kann nicht gelesen werden", 0), 0u)
      << gelesen.fehler.meldung;
}

// ---------------------------------------------------------------------------
// The ".txt" rule of the save dialog

struct EndungFall {
  const char* name;
  const char* gewaehlt;
  const char* gespeichert;
};

void PrintTo(const EndungFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class MitTxtEndungTest : public ::testing::TestWithParam<EndungFall> {};

// The result is compared as a whole, so a name that already has the ending must come back with its
// own spelling, not in lower case.
TEST_P(MitTxtEndungTest, AppendsTxtUnlessTheLastFourCharactersAreDotTxtInAnyCase) {
  EXPECT_EQ(MitTxtEndung(GetParam().gewaehlt), GetParam().gespeichert);
}

// "stellung.text" gets the ending because its last four characters are "text", without a dot; a
// trailing space makes them "txt " with the same result. The e in the umlaut name is written \x65
// because a plain e after \x9F would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MitTxtEndungTest,
    ::testing::Values(
        EndungFall{"gemischt", "/s/a.TxT", "/s/a.TxT"}, EndungFall{"ohne", "/s/stellung", "/s/stellung.txt"},
        EndungFall{"gross", "/s/Stellung.TXT", "/s/Stellung.TXT"},
        EndungFall{"text", "/s/stellung.text", "/s/stellung.text.txt"},
        EndungFall{"leerzeichen_danach", "/s/stellung.txt ", "/s/stellung.txt .txt"},
        EndungFall{"nur_endung", ".txt", ".txt"}, EndungFall{"kuerzer_als_vier", "txt", "txt.txt"},
        EndungFall{"umlaute_im_namen", "/s/Gr\xC3\xBC\xC3\x9F\x65.tXt", "/s/Gr\xC3\xBC\xC3\x9F\x65.tXt"},
        // Only A to Z are letters here: the bytes of a UTF-8 character stay as they are.
        EndungFall{"utf8_vor_xt", "/s/x.\xC3\x9Ext", "/s/x.\xC3\x9Ext.txt"}),
    [](const auto& fall) { return fall.param.name; });

}  // namespace
}  // namespace qw
