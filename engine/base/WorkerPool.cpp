// The worker threads and their queue.
#include "engine/base/WorkerPool.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {
// The cores this process may run on: a process pinned to two cores of fifteen has two.
unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}
}  // namespace

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(UsableCores(), 2u, 9u) - 1);
  return pool;
}

WorkerPool::WorkerPool(unsigned threads) {
  // SDL works out the processor's features on first need, without a lock. Jobs call SDL (the
  // rasters make surfaces), and two threads asking first at once can leave bits out for the rest
  // of the process: without SSE2, SDL has no audio conversion on x86-64 and every clip that needs
  // one fails to decode. They are worked out here, before any worker can ask.
  SDL_SIMDGetAlignment();
#ifdef __EMSCRIPTEN__
  // The browser build has one thread: Submit runs each job at once.
  (void)threads;
#else
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { Run(); });
#endif
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
#ifdef __EMSCRIPTEN__
  job();
  return;
#endif
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) RunFront(lock);
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

bool WorkerPool::HelpOne() {
  std::unique_lock lock(mutex_);
  if (queue_.empty()) return false;
  RunFront(lock);
  return true;
}

void WorkerPool::Parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // Shared with the helpers, which may start only after every part is taken (or even after the
  // call returned, when they were queued behind other work): they take a part or leave.
  struct Parts {
    std::atomic<std::size_t> next{0};
    std::size_t done = 0, count = 0;
    const std::function<void(std::size_t)>* job = nullptr;
    std::mutex mutex;
    std::condition_variable finished;
    void Take() {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) {
        (*job)(i);
        std::lock_guard lock(mutex);
        if (++done == count) finished.notify_all();
      }
    }
  };
  if (count == 0) return;
  auto parts = std::make_shared<Parts>();
  parts->count = count;
  parts->job = &job;
  for (std::size_t i = 1; i < std::min<std::size_t>(count, width()); ++i) Submit([parts] { parts->Take(); });
  parts->Take();
  std::unique_lock lock(parts->mutex);
  parts->finished.wait(lock, [&] { return parts->done == count; });
}

void WorkerPool::RunFront(std::unique_lock<std::mutex>& lock) {
  std::function<void()> job = std::move(queue_.front());
  queue_.pop_front();
  ++busy_;
  lock.unlock();
  job();
  job = nullptr;  // what the job held goes before it counts as done
  lock.lock();
  --busy_;
  if (queue_.empty() && busy_ == 0) idle_.notify_all();
}

void WorkerPool::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to do
    RunFront(lock);
  }
}

}  // namespace engine
