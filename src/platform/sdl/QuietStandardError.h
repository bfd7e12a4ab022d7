#pragma once

// ALSA's library writes its complaints about a missing sound card straight to
// standard error, which belongs to the game's own messages (a missing media
// file, a fatal error). It is silenced while the sound device is looked for,
// and only when it can be given back afterwards. Windows' sound drivers write
// nothing there: its twin in windows/ leaves standard error alone.

namespace qw {

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace qw
