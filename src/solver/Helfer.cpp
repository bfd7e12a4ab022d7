/*
 * Keeps threads that all search one posted question and drop the answer, so that only the shared
 * table gains. Starten posts the question under the mutex, Arbeiten copies it and searches
 * unlocked, and Anhalten raises the abort flag and waits until none is busy. Anhalten must come
 * between two Starten calls, since Starten resets both the flag and the busy count.
 */
#include "solver/Helfer.h"

#include <system_error>

namespace qw {

Helfer::Helfer(Merktafel& tafel, int anzahl) {
  for (int nummer = 0; nummer < anzahl; ++nummer) {
    laeufe_.push_back(std::make_unique<Suchlauf>(tafel, &abbruch_, true));
    try {
      faeden_.emplace_back([this, &lauf = *laeufe_.back()] { Arbeiten(lauf); });
    } catch (const std::system_error&) {
      // Drops the search whose thread did not start, so laeufe_ and faeden_ stay the same length.
      laeufe_.pop_back();
      break;
    }
  }
}

Helfer::~Helfer() {
  {
    const std::lock_guard sperre(mutex_);
    ende_ = true;
  }
  signal_.notify_all();
  for (std::thread& faden : faeden_) faden.join();
}

void Helfer::Arbeiten(Suchlauf& lauf) {
  std::uint64_t erledigt = 0;
  std::unique_lock sperre(mutex_);
  for (;;) {
    // A counter lets each thread take a question once: after question 3 its erledigt is 3, and it
    // sleeps until auftrag_ is 4.
    signal_.wait(sperre, [&] { return ende_ || auftrag_ != erledigt; });
    if (ende_) return;
    erledigt = auftrag_;
    const Bitstellung stellung = stellung_;
    const int frage = frage_;
    sperre.unlock();
    lauf.Frage(stellung, frage);
    sperre.lock();
    --arbeitend_;
    signal_.notify_all();
  }
}

void Helfer::Starten(const Bitstellung& stellung, int frage) {
  if (faeden_.empty()) return;
  abbruch_.store(false, std::memory_order_relaxed);
  {
    const std::lock_guard sperre(mutex_);
    stellung_ = stellung;
    frage_ = frage;
    ++auftrag_;
    arbeitend_ = Anzahl();
  }
  signal_.notify_all();
}

void Helfer::Anhalten() {
  if (faeden_.empty()) return;
  abbruch_.store(true, std::memory_order_relaxed);
  std::unique_lock sperre(mutex_);
  signal_.wait(sperre, [&] { return arbeitend_ == 0; });
}

std::uint64_t Helfer::Knoten() const {
  std::uint64_t knoten = 0;
  for (const auto& lauf : laeufe_) knoten += lauf->Knoten();
  return knoten;
}

}  // namespace qw
