#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "solver/Merktafel.h"
#include "solver/Suchlauf.h"

namespace qw {

// A second thread for one search: it waits until the search gives it a
// Teilung, takes moves of it as the search does, and waits again.
class Mithilfe {
 public:
  // The thread starts when the search first asks for it, so that a quick
  // position never pays for one; where the system gives none (a browser's
  // engine without threads) the helper is never free and the search works
  // alone.
  explicit Mithilfe(Merktafel& tafel) : lauf_(tafel) {}
  ~Mithilfe();
  Mithilfe(const Mithilfe&) = delete;
  Mithilfe& operator=(const Mithilfe&) = delete;

  // Whether it waits for work; the first call starts the thread. Only the
  // search it helps asks.
  bool Frei();
  // Only when Frei: the helper works on the Teilung until Warten.
  void Geben(Teilung& teilung);
  // Returns once the helper has left the Teilung.
  void Warten();

  // Positions the helper has searched; only while it is free.
  std::uint64_t Knoten() const { return lauf_.Knoten(); }

 private:
  void Arbeiten();

  Suchlauf lauf_;
  std::atomic<bool> frei_{false};
  std::mutex mutex_;
  std::condition_variable signal_;
  Teilung* auftrag_ = nullptr;
  bool ende_ = false;
  bool gestartet_ = false;
  std::thread faden_;  // last: it starts once everything above is made
};

}  // namespace qw
