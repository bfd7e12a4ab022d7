#include "platform/files/Dateien.h"
#include "platform/files/SpaeteAufrufe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

namespace {

// The reasons people can act on, in the game's words; anything rarer in the
// system's own.
std::string Grund(int fehler) {
  switch (fehler) {
    case EACCES:
    case EPERM:
      return "Es fehlt die Berechtigung, dort zu schreiben.";
    case ENOSPC:
    case EDQUOT:
      return "Auf dem Datentraeger ist kein Platz mehr frei.";
    case EFBIG:
      return "Die Datei wird zu gross.";
    case EROFS:
      return "Der Datentraeger ist schreibgeschuetzt.";
    case EIO:
      return "Der Datentraeger meldet einen Schreibfehler.";
    case ENOENT:
      return "Den Ordner gibt es nicht.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
      return "Dort liegt ein Ordner mit diesem Namen.";
    case ENAMETOOLONG:
      return "Der Name ist zu lang.";
    default:
      return std::error_code(fehler, std::generic_category()).message();
  }
}

// A temporary file in the target's own folder: rename() is atomic only
// within one file system.
struct Hilfsdatei {
  std::string pfad;
  int fd = -1;
};

// O_EXCL makes the name ours alone; the mode follows the umask like any new
// file of the user's, rather than the 0600 of mkstemp. The name is short
// whatever the target's is: a target name near the file system's limit must
// not fail because the temporary one is longer.
Hilfsdatei HilfsdateiAnlegen(const fs::path& ziel, int& fehler) {
  static unsigned zaehler = 0;
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string name =
        ".quarzwiesel-" + std::to_string(::getpid()) + "-" + std::to_string(++zaehler) + ".tmp";
    const std::string pfad = (ordner / name).string();
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return Hilfsdatei{pfad, fd};
    if (errno != EEXIST) {
      fehler = errno;
      return {};
    }
  }
  fehler = EEXIST;
  return {};
}

// All of it, across short writes and interrupted calls.
bool AllesSchreiben(int fd, const std::string& inhalt, int& fehler) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      fehler = errno;
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself survive a power cut; failing here loses nothing.
void OrdnerSichern(const fs::path& ziel) {
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

PathKind KindOfPath(const std::string& path) {
  if (path.empty()) return PathKind::None;
  std::error_code fehler;
  const fs::file_status status = fs::status(fs::path(path), fehler);
  if (fehler) return PathKind::None;
  if (fs::is_regular_file(status)) return PathKind::File;
  if (fs::is_directory(status)) return PathKind::Folder;
  return PathKind::None;
}

std::unique_ptr<std::istream> OpenFileForReading(const std::string& path) {
  // A folder opens as a stream on Linux and then fails on every read.
  if (KindOfPath(path) != PathKind::File) return nullptr;
  auto datei = std::make_unique<std::ifstream>(fs::path(path), std::ios::binary);
  if (!datei->is_open()) return nullptr;
  return datei;
}

std::string WriteFileSafely(const std::string& path, const std::string& content) {
  return WriteFileSafely(path, content, SpaeteAufrufe{});
}

std::string WriteFileSafely(const std::string& path, const std::string& content,
                            const SpaeteAufrufe& aufrufe) {
  if (path.empty()) return "Es wurde kein Dateiname angegeben.";
  fs::path ziel(path);

  // 1. Write through a link to the file it names rather than replacing the
  //    link, also when that file does not exist yet: follow the chain link by
  //    link, a relative link counting from its own folder.
  std::error_code fehlerCode;
  for (int glied = 0; fs::is_symlink(fs::symlink_status(ziel, fehlerCode)); ++glied) {
    if (glied == 40) return Grund(ELOOP);
    const fs::path verweis = fs::read_symlink(ziel, fehlerCode);
    if (fehlerCode) return Grund(fehlerCode.value());
    ziel = verweis.is_absolute() ? verweis : ziel.parent_path() / verweis;
  }

  // 2. rename() would replace an empty folder; a folder is never ours to
  //    replace. Nor is a write-protected file: rename() would replace it all
  //    the same, as the folder is what it changes.
  struct stat alt {};
  const bool altVorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (altVorhanden && S_ISDIR(alt.st_mode)) return Grund(EISDIR);
  if (altVorhanden && ((alt.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0)) {
    return "Die Datei ist schreibgeschuetzt.";
  }

  // 3. The new contents go to a file of their own first.
  int fehler = 0;
  Hilfsdatei hilfe = HilfsdateiAnlegen(ziel, fehler);
  if (hilfe.fd < 0) return Grund(fehler);

  // 4. Written, the old file's permissions kept, on the disk, closed: only
  //    then may it take the target's place.
  bool gut = AllesSchreiben(hilfe.fd, content, fehler);
  if (gut && altVorhanden && aufrufe.fchmod(hilfe.fd, alt.st_mode & 07777) != 0) {
    fehler = errno;
    gut = false;
  }
  if (gut && aufrufe.fsync(hilfe.fd) != 0) {
    fehler = errno;
    gut = false;
  }
  if (::close(hilfe.fd) != 0 && gut) {
    fehler = errno;
    gut = false;
  }
  if (gut && aufrufe.rename(hilfe.pfad.c_str(), ziel.c_str()) != 0) {
    fehler = errno;
    gut = false;
  }
  if (!gut) {
    ::unlink(hilfe.pfad.c_str());
    return Grund(fehler);
  }
  OrdnerSichern(ziel);
  return "";
}

}  // namespace qw
