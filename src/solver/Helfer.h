#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/Bitstellung.h"
#include "solver/Merktafel.h"
#include "solver/Suchlauf.h"

namespace qw {

// Threads beside the main search that search the question it asks on the
// same table, each with other first guesses: what a helper settles, the main
// search finds in the table instead of searching it. Only the main search's
// answer counts; a helper's is thrown away.
class Helfer {
 public:
  // Starts up to `anzahl` threads; none where the system gives none (a
  // browser's engine without threads), and the main search then works alone.
  Helfer(Merktafel& tafel, int anzahl);
  ~Helfer();
  Helfer(const Helfer&) = delete;
  Helfer& operator=(const Helfer&) = delete;

  int Anzahl() const { return static_cast<int>(faeden_.size()); }

  // Every helper searches the question until Anhalten.
  void Starten(const Bitstellung& stellung, int frage);
  // Calls the helpers off and returns once each has stopped.
  void Anhalten();

  // Positions the helpers have searched; only while they stand still.
  std::uint64_t Knoten() const;

 private:
  void Arbeiten(Suchlauf& lauf);

  std::atomic<bool> abbruch_{false};
  std::vector<std::unique_ptr<Suchlauf>> laeufe_;
  std::vector<std::thread> faeden_;

  std::mutex mutex_;
  std::condition_variable signal_;
  Bitstellung stellung_;
  int frage_ = 0;
  std::uint64_t auftrag_ = 0;  // counts the questions given
  int arbeitend_ = 0;          // helpers not yet back from the last question
  bool ende_ = false;
};

}  // namespace qw
