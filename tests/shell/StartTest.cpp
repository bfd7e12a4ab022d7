/*
 * Checks how a Spiel starts, keeps running and ends, seen through the calls a FakePlatform
 * records. The first Schritt opens the window, loads the media, draws and takes in a named
 * position file, so the fake has to be prepared before it. That is why these tests build their own
 * Spiel: SpielFixture has already run that step and cleared its calls. An empty optional from
 * Schritt means carry on; a value is the exit status, 0 after a close request and 1 after a medium
 * that fails. Programmlauf is tested with lambdas in place of a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "SpielFixture.h"
#include "positionfile/Stellungsdatei.h"
#include "shell/Programmlauf.h"

namespace qw {
namespace {

using test::Kind;

TEST(StartTest, OpensTheWindowThenLoadsTheFiveMediaInOrder) {
  FakePlatform fake;
  // The close request is met in the first step, after the loading and before any drawing, so the
  // recorded calls are the start-up alone.
  fake.closeOnCall = 1;
  Spiel spiel(fake);
  EXPECT_EQ(spiel.Schritt(), 0);

  std::vector<std::string> schritte;
  for (const Call& call : fake.calls) {
    switch (call.kind) {
      case Kind::SetTitle:
        schritte.push_back("title " + call.text);
        break;
      case Kind::OpenWindow:
        schritte.push_back("window " + std::to_string(call.width) + "x" + std::to_string(call.height));
        break;
      case Kind::SetAlphaBlending:
        schritte.push_back("alpha");
        break;
      case Kind::SetClearColor:
        schritte.push_back("clear colour " + std::to_string(call.color.r) + "," +
                           std::to_string(call.color.g) + "," + std::to_string(call.color.b));
        break;
      case Kind::LoadPicture:
        schritte.push_back("picture " + call.text);
        break;
      // For a strip, x carries the first frame and frame the number of frames.
      case Kind::LoadPictureStrip:
        schritte.push_back("strip " + call.text + " " + std::to_string(call.width) + "x" +
                           std::to_string(call.height) + " from " + std::to_string(call.x) + " count " +
                           std::to_string(call.frame));
        break;
      case Kind::LoadSound:
        schritte.push_back("sound " + call.text);
        break;
      default:
        // Any other call, a Clear or Present for instance, lands in the list as well and makes the
        // comparison fail, so the list is exact and not just a subset.
        schritte.push_back("unexpected");
    }
  }
  EXPECT_EQ(schritte, (std::vector<std::string>{
                          "title Vier-gewinnt-Gegner: Quarzwiesel",
                          "window 504x396",
                          "alpha",
                          "clear colour 148,73,0",
                          "picture media/Brett.png",
                          "picture media/Schalter.jpg",
                          "strip media/Stein.jpg 54x54 from 0 count 2",
                          "sound media/Einwurfklang.ogg",
                          "sound media/Siegklang.ogg",
                      }));
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Rot);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
  // A game that is over stays over.
  fake.calls.clear();
  // The same status comes back, and the cleared list shows that no window is opened and no medium
  // loaded a second time.
  EXPECT_EQ(spiel.Schritt(), 0);
  EXPECT_TRUE(fake.calls.empty());
}

struct UnbrauchbaresMedium {
  const char* pfad;
  const char* grund;  // the platform's reason
};

// Not based on SpielFixture, because the failure must be in place before the first Schritt loads
// the media.
class UnbrauchbareMedienTest : public ::testing::TestWithParam<UnbrauchbaresMedium> {};

TEST_P(UnbrauchbareMedienTest, StopsWithStatusOneAndNamesTheFileAndTheReason) {
  FakePlatform fake;
  // The key must equal the path the game asks for. The reason is handed in here, so the test shows
  // that it reaches the message unchanged, not how a real loader finds it.
  fake.mediaFailures[GetParam().pfad] = GetParam().grund;
  Spiel spiel(fake);
  EXPECT_EQ(spiel.Schritt(), 1) << "the game must not run without " << GetParam().pfad;
  const std::string meldung = std::string("Die Mediendatei \"") + GetParam().pfad +
                              "\" fehlt oder kann nicht gelesen werden.\n" + GetParam().grund +
                              "\nOhne sie kann das Spiel nicht laufen.";
  ASSERT_EQ(fake.Of(Kind::WriteError).size(), 1u);
  ASSERT_EQ(fake.Of(Kind::ShowMessage).size(), 1u);
  // Standard error gets a closing line break, the message box does not.
  EXPECT_EQ(fake.Of(Kind::WriteError)[0].text, meldung + "\n");
  EXPECT_EQ(fake.Of(Kind::ShowMessage)[0].text, meldung);
  EXPECT_TRUE(fake.Of(Kind::Present).empty());
}

INSTANTIATE_TEST_SUITE_P(
    JedeDatei, UnbrauchbareMedienTest,
    ::testing::Values(
        UnbrauchbaresMedium{"media/Brett.png", "Die Datei fehlt."},
        UnbrauchbaresMedium{"media/Schalter.jpg", "Das Bild ist groesser als 2048 x 2048 Pixel."},
        UnbrauchbaresMedium{"media/Stein.jpg", "Die Datei ist kein lesbares PNG- oder JPEG-Bild."},
        UnbrauchbaresMedium{"media/Einwurfklang.ogg", "Die Datei ist kein lesbarer Ogg-Vorbis-Klang."},
        UnbrauchbaresMedium{"media/Siegklang.ogg", "Der Klang ist laenger als eine Minute."}));

// A position file named on the command line is loaded once the window is
// open, as "Laden" would; one the game cannot use is explained, and the game
// starts as usual.
TEST(StartdateiTest, LoadsTheFileOrSaysWhyNotAndPlaysOn) {
  // meldung is only the beginning of the expected message; an empty one means that the file loads
  // without any message.
  struct Fall {
    const char* name;
    const char* inhalt;  // nullptr: no such file
    const char* meldung;
  };
  const Spielbrett geladen = test::BrettNachZuegen("4453");
  // Must outlive faelle, which keeps only the pointer from gut.c_str().
  const std::string gut = StellungSchreiben(geladen.Spielfeld(), geladen.SpielerAmZug());
  const Fall faelle[] = {
      {"good", gut.c_str(), ""},
      {"refused", "nur eine Zeile\n",
       "Die Spielsituation aus \"/spiel/start.txt\" konnte nicht geladen werden:\n"},
      {"missing", nullptr,
       "Die Spielsituation aus \"/spiel/start.txt\" konnte nicht geladen werden:\nDie Datei gibt es nicht."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    FakePlatform fake;
    if (fall.inhalt) fake.files["/spiel/start.txt"] = fall.inhalt;
    Spiel spiel(fake, "/spiel/start.txt");
    // Unlike a missing medium, an unusable position file does not end the game, so all three cases
    // carry on.
    EXPECT_EQ(spiel.Schritt(), std::nullopt);
    const auto meldungen = fake.Of(Kind::ShowMessage);
    if (*fall.meldung == '\0') {
      EXPECT_TRUE(meldungen.empty());
      EXPECT_EQ(std::memcmp(spiel.Brett().Spielfeld(), geladen.Spielfeld(), sizeof(Feld)), 0);
      EXPECT_EQ(spiel.Brett().SpielerAmZug(), geladen.SpielerAmZug());
    } else {
      ASSERT_EQ(meldungen.size(), 1u);
      // Compares only as many characters as the case gives: "refused" leaves the reason after the
      // line break open, "missing" checks it too.
      EXPECT_EQ(meldungen[0].text.substr(0, std::strlen(fall.meldung)), fall.meldung);
      EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
    }
    // The first picture comes before the file, and before any message about it.
    const auto zuerst = [&fake](Kind kind) {
      return std::find_if(fake.calls.begin(), fake.calls.end(),
                          [kind](const Call& c) { return c.kind == kind; });
    };
    ASSERT_NE(zuerst(Kind::Present), fake.calls.end());
    // Without a message the search yields end(), which lies behind every call, so the good case
    // passes here as well.
    EXPECT_LT(zuerst(Kind::Present), zuerst(Kind::ShowMessage));
  }
}

TEST(HauptschleifeTest, OnlyACloseRequestEndsTheLoopAndEveryPassPresentsOnce) {
  FakePlatform fake;
  fake.closeOnCall = 4;  // asked in every frame, the first included
  Spiel spiel(fake);
  // Starts at 1 because the loop counts only steps that return nothing: three of them, plus the
  // closing one, make 4. The loop tests whether there is a value, so status 0 ends it too.
  int schritte = 1;
  while (!spiel.Schritt()) ++schritte;
  EXPECT_EQ(schritte, 4);
  const auto frames = fake.Frames();
  // The fourth step meets the close request before it presents, which leaves three frames for four
  // steps.
  ASSERT_EQ(frames.size(), 3u);
  for (const auto& frame : frames) {
    // Each pass clears first, then draws the board picture before the first
    // button, and presents last.
    // (The first frame also holds the start-up calls before its clear.)
    const auto clear =
        std::find_if(frame.begin(), frame.end(), [](const Call& c) { return c.kind == Kind::Clear; });
    ASSERT_NE(clear, frame.end());
    EXPECT_TRUE(std::none_of(frame.begin(), clear, [](const Call& c) {
      return c.kind == Kind::DrawImage || c.kind == Kind::DrawString || c.kind == Kind::FillRect;
    })) << "something is drawn before the clear";
    // Finds the first draw of an image. The button picture may be drawn several times; its first
    // draw is the one that counts for the order.
    auto bild = [&frame](Image image) {
      return std::find_if(frame.begin(), frame.end(),
                          [image](const Call& c) { return c.kind == Kind::DrawImage && c.id == image.id; });
    };
    const auto brett = bild(spiel.Bilder().BrettBild);
    const auto schalter = bild(spiel.Bilder().SchalterBild);
    ASSERT_NE(brett, frame.end());
    ASSERT_NE(schalter, frame.end());
    EXPECT_LT(brett - frame.begin(), schalter - frame.begin()) << "the board is drawn before the buttons";
    EXPECT_EQ(frame.back().kind, Kind::Present);
  }
}

}  // namespace
}  // namespace qw

namespace qw {
namespace {

// Programmlauf runs the step it is given and passes its result through, empty or not; an exception
// becomes status -1 with its text on standard error. A plain status writes nothing.
TEST(ProgrammlaufTest, TurnsTheEarlyEndsIntoExitStatuses) {
  FakePlatform fake;
  EXPECT_EQ(Programmlauf(fake, [] { return std::nullopt; }), std::nullopt);
  EXPECT_EQ(Programmlauf(fake, [] { return 1; }), 1);
  EXPECT_TRUE(fake.Of(Call::Kind::WriteError).empty());

  // A trial move into a full column: the message as it stands, status -1.
  EXPECT_EQ(Programmlauf(fake,
                         [] {
                           // All six rows have a piece in column 0, so the trial move throws and
                           // the return below only gives the lambda its type.
                           Spielbrett brett =
                               test::BrettAus("1000000/2000000/1000000/2000000/1000000/2000000");
                           brett.Spalteprobeweisefuellen(ZuSpalte(0));
                           return std::optional<int>();
                         }),
            -1);
  const auto fehler = fake.Of(Call::Kind::WriteError);
  ASSERT_EQ(fehler.size(), 1u);
  // This text comes out without an added line break, unlike the one for bad_alloc below.
  EXPECT_EQ(fehler[0].text,
            "Beim 'Spalteprobeweisefuellen' soll eine bereits volle Spalte erneut befuellt werden!");

  // Any other exception (memory ran out) ends with its message and -1 too,
  // instead of aborting the process.
  fake.calls.clear();
  // The return type is spelled out because a lambda that only throws would be deduced as void.
  EXPECT_EQ(Programmlauf(fake, []() -> std::optional<int> { throw std::bad_alloc(); }), -1);
  ASSERT_EQ(fake.Of(Call::Kind::WriteError).size(), 1u);
  // The text is what() plus a line break. The standard leaves the wording of what() to the
  // library; libstdc++ and libc++ give "std::bad_alloc".
  EXPECT_EQ(fake.Of(Call::Kind::WriteError)[0].text, "std::bad_alloc\n");
}

}  // namespace
}  // namespace qw
