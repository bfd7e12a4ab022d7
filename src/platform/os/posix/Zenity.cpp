#include "platform/os/posix/Zenity.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/ErrorText.h"

namespace qw {

namespace {

constexpr int CancelStatus = 1;

// The character type the dialog program gets where the game's locale is not
// UTF-8: the one UTF-8 locale that every current C library has built in.
constexpr const char* Utf8Locale = "C.UTF-8";

// The entry "NAME=value" of NAME; nullptr when it is not there.
const std::string* EntryOf(const std::vector<std::string>& environment, const std::string& name) {
  for (const std::string& entry : environment) {
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=')
      return &entry;
  }
  return nullptr;
}

// The value of NAME; "" when it is not there.
std::string ValueOf(const std::vector<std::string>& environment, const std::string& name) {
  const std::string* entry = EntryOf(environment, name);
  return entry ? entry->substr(name.size() + 1) : "";
}

bool IsLocaleVariable(const std::string& entry) {
  return entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0;
}

void AddAttach(std::vector<std::string>& arguments, std::uint64_t window, ZenityVersion version) {
  if (window != 0 && version.UsesAttach()) arguments.push_back("--attach=" + std::to_string(window));
}

// "txt" -> "*.[tT][xX][tT]": the file chooser's patterns match case by case.
std::string AnyCasePattern(const std::string& extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
      pattern += c;
      continue;
    }
    const char lower = c >= 'a' ? c : static_cast<char>(c - 'A' + 'a');
    pattern += {'[', lower, static_cast<char>(lower - 'a' + 'A'), ']'};
  }
  return pattern;
}

}  // namespace

int ZenityMajorFrom(const std::string& versionOutput) {
  int major = 0;
  std::size_t i = 0;
  while (i < versionOutput.size() && versionOutput[i] >= '0' && versionOutput[i] <= '9' && major < 1000) {
    major = major * 10 + (versionOutput[i] - '0');
    ++i;
  }
  return i > 0 && (i == versionOutput.size() || versionOutput[i] == '.' || versionOutput[i] == '\n') ? major
                                                                                                     : 0;
}

std::vector<std::string> MessageArguments(const std::string& caption, const std::string& text,
                                          std::uint64_t window, ZenityVersion version) {
  // --no-markup: the text is shown as it stands, "<" and "&" included;
  // the "--name=value" form keeps a text that starts with "-" one value.
  std::vector<std::string> arguments{"zenity", "--info", "--no-markup", "--title=" + caption,
                                     "--text=" + text};
  AddAttach(arguments, window, version);
  return arguments;
}

std::vector<std::string> QuestionArguments(const std::string& caption, const std::string& text,
                                           std::uint64_t window, ZenityVersion version) {
  std::vector<std::string> arguments{"zenity",
                                     "--question",
                                     "--no-markup",
                                     "--title=" + caption,
                                     "--text=" + text,
                                     std::string("--ok-label=") + YesAnswer,
                                     std::string("--cancel-label=") + NoAnswer};
  AddAttach(arguments, window, version);
  return arguments;
}

std::vector<std::string> FileDialogArguments(const std::string& title, const FileType& type, bool save,
                                             const std::string& initialFolder, std::uint64_t window,
                                             ZenityVersion version) {
  // A --filename that ends in "/" opens that folder and presets no name. A
  // filter is "NAME | PATTERN": the dialog shows the name, not the pattern.
  std::vector<std::string> arguments{
      "zenity", "--file-selection", "--title=" + title, "--filename=" + initialFolder,
      "--file-filter=" + type.name + " (*." + type.extension + ") | " + AnyCasePattern(type.extension)};
  if (save) {
    arguments.push_back("--save");
    if (version.UsesConfirmOverwrite()) arguments.push_back("--confirm-overwrite");
  }
  AddAttach(arguments, window, version);
  return arguments;
}

ZenityOutcome OutcomeOf(const ProgramResult& result) {
  if (!result.started) return ZenityOutcome::Missing;
  if (result.tooLong) return ZenityOutcome::Failed;
  if (result.status == 0) return ZenityOutcome::Ok;
  if (result.status == CancelStatus) return ZenityOutcome::Cancelled;
  return ZenityOutcome::Failed;
}

ProgramResult RunZenity(const std::vector<std::string>& arguments,
                        const std::function<void()>& whileWaiting) {
  return RunProgram(arguments, DialogEnvironment(CurrentEnvironment()), MaxZenityOutput, whileWaiting);
}

ZenityVersion InstalledZenityVersion(const std::function<void()>& whileWaiting) {
  static const ZenityVersion version{[&] {
    const ProgramResult result = RunZenity({"zenity", "--version"}, whileWaiting);
    return OutcomeOf(result) == ZenityOutcome::Ok ? ZenityMajorFrom(result.output) : 0;
  }()};
  return version;
}

std::string ChosenPath(const ProgramResult& result) {
  if (OutcomeOf(result) != ZenityOutcome::Ok) return "";
  std::string path = result.output;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

bool IsUsablePath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  // UTF-8 as the standard has it: no overlong forms, no surrogates, nothing
  // beyond U+10FFFF; no line breaks or NULs inside.
  for (std::size_t i = 0; i < path.size();) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(path[at]); };
    const unsigned char lead = byte(i);
    if (lead == '\n' || lead == '\0') return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > path.size()) return false;
    if (byte(i + 1) < low || byte(i + 1) > high) return false;
    for (int k = 2; k < length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

std::string CharacterLocale(const std::vector<std::string>& environment) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string value = ValueOf(environment, name);
    if (!value.empty()) return value;
  }
  return "";
}

bool SpeaksUtf8(const std::string& locale) {
  if (locale.empty()) return false;  // the C locale of ASCII
  const locale_t opened = ::newlocale(LC_CTYPE_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
  if (opened == static_cast<locale_t>(nullptr)) return false;  // not on this system: the C locale
  const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, opened), "UTF-8") == 0;
  ::freelocale(opened);
  return utf8;
}

std::vector<std::string> DialogEnvironment(const std::vector<std::string>& environment) {
  if (SpeaksUtf8(CharacterLocale(environment))) return environment;
  // LC_ALL would override LC_CTYPE: what it said for every category goes to
  // LANG, the fallback of all of them, and only the character type changes.
  const std::string all = ValueOf(environment, "LC_ALL");
  std::vector<std::string> changed;
  for (const std::string& entry : environment) {
    if (entry.rfind("LC_CTYPE=", 0) == 0) continue;
    if (!all.empty() && IsLocaleVariable(entry)) continue;
    if (entry.rfind("LC_ALL=", 0) == 0) continue;  // set but empty: as if unset
    changed.push_back(entry);
  }
  if (!all.empty()) changed.push_back("LANG=" + all);
  changed.push_back(std::string("LC_CTYPE=") + Utf8Locale);
  return changed;
}

}  // namespace qw
