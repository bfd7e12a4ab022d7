/*
 * Builds the names of temporary files and recognises them again, both from one prefix and suffix.
 */
#include "platform/TempFileName.h"

namespace qw {

namespace {

constexpr std::string_view Prefix = ".quarzwiesel-";
constexpr std::string_view Suffix = ".tmp";

bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string TempFileName(unsigned long process, unsigned count) {
  return std::string(Prefix) + std::to_string(process) + "-" + std::to_string(count) + std::string(Suffix);
}

bool IsTempFileName(std::string_view name) {
  // Longer than 17 characters, so prefix and suffix cannot overlap and something stands between
  // them.
  if (name.size() <= Prefix.size() + Suffix.size() || name.substr(0, Prefix.size()) != Prefix ||
      name.substr(name.size() - Suffix.size()) != Suffix)
    return false;
  name = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
  const std::size_t dash = name.find('-');
  // Split at the first dash: "12-3" passes, "12-3-4" fails because its second part holds a dash.
  return dash != std::string_view::npos && Digits(name.substr(0, dash)) && Digits(name.substr(dash + 1));
}

}  // namespace qw
