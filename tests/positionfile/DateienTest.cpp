#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/Dateien.h"
#include "platform/files/SpaeteAufrufe.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder on the real disk, with a name that needs no
// shell quoting to break: spaces, quotes and umlauts.
class DateienTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string vorlage = (fs::temp_directory_path() / "qw-dateien-XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    basis_ = vorlage;
    ordner = basis_ / "Ordner mit \"Anf\xC3\xBChrungszeichen\" und 'Leerzeichen'";
    fs::create_directory(ordner);
  }
  void TearDown() override {
    fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(basis_);
  }

  static std::string Inhalt(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), {});
  }
  static void Anlegen(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }
  // Everything in the folder: a stray temporary file would show up here.
  std::vector<std::string> Eintraege() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner))
      namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  fs::path ordner;
  const std::string neu = std::string("neu\r\n\0mit NUL\r\n", 16);

  const fs::path& basis() const { return basis_; }

 private:
  fs::path basis_;
};

TEST_F(DateienTest, KindOfPathTellsFilesFromFoldersAndEverythingElse) {
  Anlegen(ordner / "a.txt", "x");
  fs::create_symlink(ordner / "a.txt", ordner / "verweis.txt");
  EXPECT_EQ(KindOfPath(""), PathKind::None);
  EXPECT_EQ(KindOfPath((ordner / "fehlt.txt").string()), PathKind::None);
  EXPECT_EQ(KindOfPath((ordner / "a.txt").string()), PathKind::File);
  EXPECT_EQ(KindOfPath((ordner / "verweis.txt").string()), PathKind::File);
  EXPECT_EQ(KindOfPath(ordner.string()), PathKind::Folder);
  EXPECT_EQ(KindOfPath("/dev/null"), PathKind::None);
}

TEST_F(DateienTest, OpenFileForReadingGivesTheBytesUnchangedOrNothing) {
  Anlegen(ordner / "a b.txt", neu);
  auto datei = OpenFileForReading((ordner / "a b.txt").string());
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*datei), {}), neu);
  EXPECT_EQ(OpenFileForReading((ordner / "fehlt.txt").string()), nullptr);
  EXPECT_EQ(OpenFileForReading(ordner.string()), nullptr);
}

TEST_F(DateienTest, WritesANewFileAndLeavesNothingElseBehind) {
  const fs::path ziel = ordner / "Gr\xC3\xBC\xC3\x9F\x65 & \"Zitat\".txt";
  EXPECT_EQ(WriteFileSafely(ziel.string(), neu), "");
  EXPECT_EQ(Inhalt(ziel), neu);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{ziel.filename().string()});
}

TEST_F(DateienTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  const fs::path ziel = ordner / "stellung.txt";
  Anlegen(ziel, "alt und viel laenger als das Neue, damit kein Rest bleiben darf ..........................");
  fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(WriteFileSafely(ziel.string(), neu), "");
  EXPECT_EQ(Inhalt(ziel), neu);
  EXPECT_EQ(fs::status(ziel).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"stellung.txt"});
}

TEST_F(DateienTest, WritesThroughALinkToTheFileItNames) {
  Anlegen(ordner / "echt.txt", "alt");
  fs::create_symlink("echt.txt", ordner / "verweis.txt");
  EXPECT_EQ(WriteFileSafely((ordner / "verweis.txt").string(), neu), "");
  EXPECT_TRUE(fs::is_symlink(ordner / "verweis.txt"));
  EXPECT_EQ(Inhalt(ordner / "echt.txt"), neu);
}

// Failures that hold for root too, who passes every permission check.
struct FehlerFall {
  const char* name;
  const char* ziel;  // below the test folder, which holds "Unterordner/drin.txt" and "datei.txt"
  const char* grund;
};

void PrintTo(const FehlerFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class WriteFileSafelyFehlerTest : public DateienTest, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(WriteFileSafelyFehlerTest, ReportsTheReasonAndChangesNothingOnDisk) {
  fs::create_directory(ordner / "Unterordner");
  Anlegen(ordner / "Unterordner" / "drin.txt", "drin");
  Anlegen(ordner / "datei.txt", "alt");

  EXPECT_EQ(WriteFileSafely((ordner / GetParam().ziel).string(), neu), GetParam().grund);

  EXPECT_EQ(Eintraege(), (std::vector<std::string>{"Unterordner", "datei.txt"}));
  EXPECT_EQ(Inhalt(ordner / "Unterordner" / "drin.txt"), "drin");
  EXPECT_EQ(Inhalt(ordner / "datei.txt"), "alt");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WriteFileSafelyFehlerTest,
    ::testing::Values(FehlerFall{"ziel_ist_ordner", "Unterordner", "Dort liegt ein Ordner mit diesem Namen."},
                      FehlerFall{"ordner_fehlt", "fehlt/neu.txt", "Den Ordner gibt es nicht."},
                      FehlerFall{"ordner_ist_datei", "datei.txt/neu.txt",
                                 "Ein Teil des Pfades ist kein Ordner."}),
    [](const auto& info) { return info.param.name; });

// The disk filling up half way through, which is what a file size limit does
// to write(): the first part goes through, the rest fails.
TEST_F(DateienTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const fs::path ziel = ordner / "stellung.txt";
  Anlegen(ziel, "alt");
  const std::string gross(64 * 1024, '1');

  rlimit vorher{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
  rlimit eng = vorher;
  eng.rlim_cur = 1000;
  auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
  const std::string grund = WriteFileSafely(ziel.string(), gross);
  ::setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signalVorher);

  EXPECT_EQ(grund, "Die Datei wird zu gross.");
  EXPECT_EQ(Inhalt(ziel), "alt");
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"stellung.txt"});
}

// Root writes into any folder, and the tests usually run as root: then the
// save runs in a child process that has given up root for "nobody".
std::string OhneRootSpeichern(const fs::path& ziel, const std::string& inhalt) {
  if (::geteuid() != 0) return WriteFileSafely(ziel.string(), inhalt);
  int rohr[2];
  if (::pipe(rohr) != 0) return "pipe failed";
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const std::string grund = WriteFileSafely(ziel.string(), inhalt);
    const bool geschrieben =
        ::write(rohr[1], grund.data(), grund.size()) == static_cast<ssize_t>(grund.size());
    ::_exit(geschrieben ? 0 : 3);
  }
  ::close(rohr[1]);
  std::string grund;
  char puffer[256];
  for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
    grund.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged child failed";
  return grund;
}

TEST_F(DateienTest, AFolderWithoutWritePermissionIsReported) {
  Anlegen(ordner / "stellung.txt", "alt");
  // Open to everybody but for writing, so that "nobody" can reach the file.
  fs::permissions(basis(), fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(ordner / "stellung.txt", fs::perms::all);
  EXPECT_EQ(OhneRootSpeichern(ordner / "stellung.txt", neu), "Es fehlt die Berechtigung, dort zu schreiben.");
  EXPECT_EQ(Inhalt(ordner / "stellung.txt"), "alt");
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"stellung.txt"});
}

// A write-protected file in a writable folder: rename() would replace it, so
// the save refuses, for root as for anybody.
TEST_F(DateienTest, AWriteProtectedFileIsRefusedAndStaysAsItWas) {
  const fs::path ziel = ordner / "geschuetzt.txt";
  Anlegen(ziel, "alt");
  fs::permissions(ziel, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(WriteFileSafely(ziel.string(), neu), "Die Datei ist schreibgeschuetzt.");
  EXPECT_EQ(Inhalt(ziel), "alt");
  EXPECT_EQ(fs::status(ziel).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{"geschuetzt.txt"});
}

// A link whose file does not exist yet: the file it names is made, the link stays.
TEST_F(DateienTest, ADanglingLinkGetsItsFileAndStaysALink) {
  fs::create_directory(ordner / "Ziele");
  fs::create_symlink("Ziele/echt.txt", ordner / "verweis.txt");
  fs::create_symlink(ordner / "verweis.txt", ordner / "kette.txt");  // absolute, onto the other link
  EXPECT_EQ(WriteFileSafely((ordner / "kette.txt").string(), neu), "");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "verweis.txt")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "kette.txt")));
  EXPECT_EQ(Inhalt(ordner / "Ziele" / "echt.txt"), neu);
}

// A name right at the file system's limit of 255 bytes is saved; one byte
// more is refused by the system, with its reason.
TEST_F(DateienTest, NamesUpToTheFileSystemsLimitAreSaved) {
  const std::string name = std::string(251, 'n') + ".txt";
  EXPECT_EQ(WriteFileSafely((ordner / name).string(), neu), "");
  EXPECT_EQ(Inhalt(ordner / name), neu);
  EXPECT_EQ(Eintraege(), std::vector<std::string>{name});
  EXPECT_EQ(WriteFileSafely((ordner / ("x" + name)).string(), neu), "Der Name ist zu lang.");
  EXPECT_EQ(Eintraege(), std::vector<std::string>{name});
}

// The calls after the new file is written, each failing in turn: the reason
// is told, the old file stays whole, and no temporary file remains.
TEST_F(DateienTest, EveryLateFailureKeepsTheOldFile) {
  struct Fall {
    const char* was;
    SpaeteAufrufe aufrufe;
    const char* grund;
  };
  SpaeteAufrufe fchmodFehler;
  fchmodFehler.fchmod = [](int, mode_t) { return errno = EPERM, -1; };
  SpaeteAufrufe fsyncFehler;
  fsyncFehler.fsync = [](int) { return errno = EIO, -1; };
  SpaeteAufrufe renameFehler;
  renameFehler.rename = [](const char*, const char*) { return errno = ENOSPC, -1; };
  const Fall faelle[] = {
      {"fchmod", fchmodFehler, "Es fehlt die Berechtigung, dort zu schreiben."},
      {"fsync", fsyncFehler, "Der Datentraeger meldet einen Schreibfehler."},
      {"rename", renameFehler, "Auf dem Datentraeger ist kein Platz mehr frei."},
  };
  const fs::path ziel = ordner / "stellung.txt";
  for (const Fall& fall : faelle) {
    Anlegen(ziel, "alt");
    EXPECT_EQ(WriteFileSafely(ziel.string(), neu, fall.aufrufe), fall.grund) << fall.was;
    EXPECT_EQ(Inhalt(ziel), "alt") << fall.was;
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"stellung.txt"}) << fall.was;
  }
}

}  // namespace
}  // namespace qw
