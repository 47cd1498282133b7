// ArtWarmUp: the queue of art put off at load, begun after the first frame within a budget.
#include "engine/assets/ArtWarmUp.h"

#include "engine/base/Deferrable.h"

namespace engine {

// Holds put-off work in a first-in queue: Add appends, FrameDrawn marks what is queued as ready,
// and Run begins the ready entries.
ArtWarmUp& ArtWarmUp::Shared() {
  static ArtWarmUp queue;
  return queue;
}

void ArtWarmUp::Add(std::weak_ptr<Deferrable> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void ArtWarmUp::FrameDrawn() {
  std::lock_guard lock(mutex_);
  ready_ = queue_.size();
}

int ArtWarmUp::Run(std::chrono::microseconds budget) {
  const auto start = std::chrono::steady_clock::now();
  int begun = 0;
  for (;;) {
    std::shared_ptr<Deferrable> next;
    {
      std::lock_guard lock(mutex_);
      if (ready_ == 0) break;
      next = queue_.front().lock();
      queue_.pop_front();
      --ready_;
    }
    if (!next) continue;
    // Called outside the lock, so work that queues more through Add does not deadlock.
    next->Begin();
    ++begun;
    // Checked after Begin, so even a zero budget begins one live entry.
    if (std::chrono::steady_clock::now() - start >= budget) break;
  }
  return begun;
}

std::size_t ArtWarmUp::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
