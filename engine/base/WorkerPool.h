// WorkerPool: a few threads that run independent jobs (rasterising art while a scene loads) so
// the main thread waits once for all of them instead of for each in turn. Jobs may call SDL.
//
// Jobs must not touch engine objects: they get their inputs by value and hand results back
// through state they share with whoever waits for them. The pool finishes what is queued before
// it is destroyed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // The process's pool: one thread per core the process may run on but one (the waiting thread
  // lends a hand, see WaitIdle), at most eight, started on first use.
  static WorkerPool& Shared();

  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(std::function<void()> job);
  // Returns once every job submitted so far has finished; the caller runs queued jobs meanwhile
  // instead of sleeping (on two cores one worker and the waiting thread keep both busy, where
  // more workers than cores would only take turns).
  void WaitIdle();
  // Runs one queued job on the calling thread; false when none was queued.
  bool HelpOne();
  // Runs job(0) .. job(count - 1), each once, on the calling thread and on idle workers, and
  // returns when all have finished. The calling thread takes the parts no worker has taken, so
  // work queued before (art still being rasterised) never holds it up.
  void Parallel(std::size_t count, const std::function<void(std::size_t)>& job);
  // The threads that may run a job at once: the workers and the caller.
  unsigned width() const { return static_cast<unsigned>(threads_.size()) + 1; }

 private:
  void Run();
  // Runs the front job with the lock released; the lock is held again on return.
  void RunFront(std::unique_lock<std::mutex>& lock);
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
