/*
 * Hands one Teilung at a time to a thread started on first demand. The search polls frei_ without
 * the lock, while auftrag_, guarded by the mutex, carries the work and turns null when it is done.
 * Each Geben needs a Warten before the Teilung goes away, since the thread works on the caller's
 * object.
 */
#include "solver/Mithilfe.h"

#include <system_error>

namespace qw {

bool Mithilfe::Frei() {
  if (!gestartet_) {
    // Set before the attempt, so a failed start is not repeated.
    gestartet_ = true;
    try {
      faden_ = std::thread([this] { Arbeiten(); });
      frei_.store(true, std::memory_order_release);
    } catch (const std::system_error&) {
      // No thread: never free.
    }
  }
  return frei_.load(std::memory_order_acquire);
}

Mithilfe::~Mithilfe() {
  if (!faden_.joinable()) return;
  {
    const std::lock_guard sperre(mutex_);
    ende_ = true;
  }
  signal_.notify_all();
  faden_.join();
}

void Mithilfe::Geben(Teilung& teilung) {
  // Cleared before the work is posted: afterwards, it could overwrite the true Arbeiten stores on
  // finishing, and the helper would not look free again.
  frei_.store(false, std::memory_order_relaxed);
  {
    const std::lock_guard sperre(mutex_);
    auftrag_ = &teilung;
  }
  signal_.notify_all();
}

void Mithilfe::Warten() {
  std::unique_lock sperre(mutex_);
  signal_.wait(sperre, [&] { return auftrag_ == nullptr; });
}

void Mithilfe::Arbeiten() {
  std::unique_lock sperre(mutex_);
  for (;;) {
    signal_.wait(sperre, [&] { return ende_ || auftrag_ != nullptr; });
    if (ende_) return;
    Teilung& teilung = *auftrag_;
    sperre.unlock();
    lauf_.Abarbeiten(teilung);
    sperre.lock();
    auftrag_ = nullptr;
    frei_.store(true, std::memory_order_release);
    signal_.notify_all();
  }
}

}  // namespace qw
