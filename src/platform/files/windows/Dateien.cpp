// Position files on a Windows disk. Paths arrive as UTF-8 and go to the wide
// (UTF-16) calls, so a folder or file name with umlauts works whatever the
// system's code page is.

#include "platform/files/Dateien.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/windows/Utf16.h"

namespace qw {

namespace {

bool IstTrenner(wchar_t zeichen) {
  return zeichen == L'\\' || zeichen == L'/';
}

// The folder part of a path, without its last separator; "" when the path is
// a bare name in the working directory. "C:\x" gives "C:\", "C:x" gives "C:".
std::wstring OrdnerVon(const std::wstring& pfad) {
  std::size_t ende = pfad.size();
  while (ende > 0 && !IstTrenner(pfad[ende - 1]) && pfad[ende - 1] != L':') --ende;
  if (ende == 0) return L"";
  if (pfad[ende - 1] == L':') return pfad.substr(0, ende);
  std::size_t ordnerEnde = ende - 1;
  while (ordnerEnde > 0 && IstTrenner(pfad[ordnerEnde - 1])) --ordnerEnde;
  // The root itself keeps its separator: "\" or "C:\".
  if (ordnerEnde == 0 || pfad[ordnerEnde - 1] == L':') return pfad.substr(0, ordnerEnde + 1);
  return pfad.substr(0, ordnerEnde);
}

std::wstring NameVon(const std::wstring& pfad) {
  const std::size_t trenner = pfad.find_last_of(L"\\/:");
  return trenner == std::wstring::npos ? pfad : pfad.substr(trenner + 1);
}

DWORD Attribute(const std::wstring& pfad) {
  return ::GetFileAttributesW(pfad.c_str());
}

bool IstDatei(DWORD attribute) {
  return attribute != INVALID_FILE_ATTRIBUTES && !(attribute & FILE_ATTRIBUTE_DIRECTORY);
}

// Windows says "path not found" both for a missing folder and for a path that
// runs through a file; the two need different advice.
std::string FehlenderOrdner(const std::wstring& ziel) {
  std::wstring pfad = ziel;
  for (std::wstring ordner = OrdnerVon(pfad); !ordner.empty() && ordner != pfad; ordner = OrdnerVon(pfad)) {
    if (IstDatei(Attribute(ordner))) return "Ein Teil des Pfades ist kein Ordner.";
    pfad = ordner;
  }
  return "Den Ordner gibt es nicht.";
}

// True when the file exists but cannot be opened for deleting because another
// handle on it does not share that.
bool InAnderemProgrammOffen(const std::wstring& ziel) {
  HANDLE griff = ::CreateFileW(ziel.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
  if (griff != INVALID_HANDLE_VALUE) {
    ::CloseHandle(griff);
    return false;
  }
  return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// The system's own description, in the system's language.
std::string SystemText(DWORD fehler) {
  wchar_t* text = nullptr;
  const DWORD laenge = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      fehler, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring beschreibung = laenge > 0 ? std::wstring(text, laenge) : std::wstring();
  if (text) ::LocalFree(text);
  while (!beschreibung.empty() && (beschreibung.back() == L'\n' || beschreibung.back() == L'\r' ||
                                   beschreibung.back() == L' ' || beschreibung.back() == L'.'))
    beschreibung.pop_back();
  if (beschreibung.empty()) return "Windows-Fehler " + std::to_string(fehler) + ".";
  return Utf8(beschreibung) + ".";
}

// The reasons people can act on, in the game's words; anything rarer in the
// system's own.
std::string Grund(DWORD fehler, const std::wstring& ziel) {
  switch (fehler) {
    case ERROR_ACCESS_DENIED:
      // Windows refuses to replace a file that another program holds open
      // with the same words it uses for a missing permission.
      if (InAnderemProgrammOffen(ziel)) return "Die Datei ist in einem anderen Programm geoeffnet.";
      return "Es fehlt die Berechtigung, dort zu schreiben.";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return "Die Datei ist in einem anderen Programm geoeffnet.";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "Auf dem Datentraeger ist kein Platz mehr frei.";
    case ERROR_FILE_TOO_LARGE:
      return "Die Datei wird zu gross.";
    case ERROR_WRITE_PROTECT:
      return "Der Datentraeger ist schreibgeschuetzt.";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DIRECTORY:
      return FehlenderOrdner(ziel);
    case ERROR_FILENAME_EXCED_RANGE:
      return "Der Name ist zu lang.";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt.";
    default:
      return SystemText(fehler);
  }
}

// All of it, across short writes.
bool AllesSchreiben(HANDLE datei, const std::string& inhalt) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(inhalt.size() - geschrieben, 1u << 20));
    DWORD n = 0;
    if (!::WriteFile(datei, inhalt.data() + geschrieben, stueck, &n, nullptr)) return false;
    if (n == 0) {
      ::SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    geschrieben += n;
  }
  return true;
}

}  // namespace

PathKind KindOfPath(const std::string& path) {
  if (path.empty()) return PathKind::None;
  // Opened, not just asked about, so that devices such as NUL or COM1 (which
  // have attributes like a file) are told apart from files on a disk. Links
  // are followed; FILE_FLAG_BACKUP_SEMANTICS lets folders open too.
  HANDLE griff = ::CreateFileW(Utf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (griff == INVALID_HANDLE_VALUE) return PathKind::None;
  PathKind art = PathKind::None;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(griff) == FILE_TYPE_DISK && ::GetFileInformationByHandle(griff, &info))
    art = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
  ::CloseHandle(griff);
  return art;
}

std::unique_ptr<std::istream> OpenFileForReading(const std::string& path) {
  if (KindOfPath(path) != PathKind::File) return nullptr;
  // A path made from the UTF-16 text opens through the wide call.
  auto datei = std::make_unique<std::ifstream>(std::filesystem::path(Utf16(path)), std::ios::binary);
  if (!datei->is_open()) return nullptr;
  return datei;
}

std::string WriteFileSafely(const std::string& path, const std::string& content) {
  if (path.empty()) return "Es wurde kein Dateiname angegeben.";
  const std::wstring ziel = Utf16(path);

  // 1. Renaming over a folder fails anyway; say why in words.
  const DWORD alt = Attribute(ziel);
  if (alt != INVALID_FILE_ATTRIBUTES && (alt & FILE_ATTRIBUTE_DIRECTORY))
    return "Dort liegt ein Ordner mit diesem Namen.";
  // A read-only file is one its owner wants kept. Windows would refuse the
  // rename below anyway, but not every file system behind it does.
  if (alt != INVALID_FILE_ATTRIBUTES && (alt & FILE_ATTRIBUTE_READONLY))
    return "Die Datei ist schreibgeschuetzt.";

  // 2. The new contents go to a file of their own first, in the target's own
  //    folder: a rename is atomic only within one volume. CREATE_NEW makes the
  //    name ours alone.
  static unsigned zaehler = 0;
  const std::wstring ordner = OrdnerVon(ziel);
  const std::wstring trenner =
      (ordner.empty() || IstTrenner(ordner.back()) || ordner.back() == L':') ? L"" : L"\\";
  std::wstring hilfe;
  HANDLE datei = INVALID_HANDLE_VALUE;
  DWORD fehler = ERROR_FILE_EXISTS;
  for (int versuch = 0; versuch < 100 && fehler == ERROR_FILE_EXISTS; ++versuch) {
    hilfe = ordner + trenner + L"." + NameVon(ziel) + L".tmp-" + std::to_wstring(::GetCurrentProcessId()) +
            L"-" + std::to_wstring(++zaehler);
    datei =
        ::CreateFileW(hilfe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    fehler = datei == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  }
  if (datei == INVALID_HANDLE_VALUE) return Grund(fehler, ziel);

  // 3. Written, on the disk, closed: only then may it take the target's place.
  bool gut = AllesSchreiben(datei, content) && ::FlushFileBuffers(datei);
  if (!gut) fehler = ::GetLastError();
  ::CloseHandle(datei);

  // 4. One rename replaces the old file, so the target holds either its old
  //    or its new contents. ReplaceFileW would keep the old file's attributes,
  //    but one of its failures leaves the target gone.
  if (gut &&
      !::MoveFileExW(hilfe.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fehler = ::GetLastError();
    gut = false;
  }
  if (!gut) {
    ::DeleteFileW(hilfe.c_str());
    return Grund(fehler, ziel);
  }
  return "";
}

}  // namespace qw
