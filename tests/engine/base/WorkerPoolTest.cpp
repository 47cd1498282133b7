// The worker pool: jobs that call SDL from several threads at once, a waiting thread that runs
// queued jobs itself, and parts of one task shared out.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/base/WorkerPool.h"

namespace {

// SDL works out the processor's features once a process, on first need and without a lock.
// Eight jobs asking first at the same moment: each must see what the processor has.
void FirstSdlCallsOnEveryWorkerAtOnce() {
  constexpr unsigned kThreads = 8;
  engine::WorkerPool pool(kThreads);
  std::atomic<unsigned> arrived{0};
  std::vector<int> whole(kThreads, 0);
  for (unsigned i = 0; i < kThreads; ++i) {
    pool.Submit([&, i] {
      ++arrived;
      while (arrived.load() < kThreads) {
      }
#if defined(__x86_64__) || defined(__i386__)
      whole[i] = (SDL_HasMMX() != SDL_FALSE) == (__builtin_cpu_supports("mmx") != 0) &&
                 (SDL_HasSSE() != SDL_FALSE) == (__builtin_cpu_supports("sse") != 0) &&
                 (SDL_HasSSE2() != SDL_FALSE) == (__builtin_cpu_supports("sse2") != 0) &&
                 (SDL_HasAVX2() != SDL_FALSE) == (__builtin_cpu_supports("avx2") != 0);
#else
      whole[i] = SDL_SIMDGetAlignment() > 0;
#endif
    });
  }
  pool.WaitIdle();
  bool ok = true;
  for (int w : whole) ok = ok && w;
  // What the sound needs of them: a mono clip converted for the stereo mixer.
  SDL_AudioCVT cvt;
  ok = ok && SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 44100, AUDIO_S16SYS, 2, 44100) >= 0;
  std::_Exit(ok ? 0 : 1);
}

// SDL's answer stays for the whole process, so each try runs in a new one (a death test's child
// starts the program afresh). Racing, the bits were lost in most tries on many cores and in
// about two in five on two.
TEST(WorkerPoolDeathTest, JobsThatAskSdlFirstAllAtOnceSeeTheWholeProcessor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int attempt = 0; attempt < 12; ++attempt)
    EXPECT_EXIT(FirstSdlCallsOnEveryWorkerAtOnce(), ::testing::ExitedWithCode(0), "") << "attempt " << attempt;
}

// The one worker is held by a job that goes on only once a second job has run: only the thread
// waiting for the pool can run that one. (Held for five seconds at most, so a fault fails.)
TEST(WorkerPool, TheWaitingThreadRunsQueuedJobs) {
  engine::WorkerPool pool(1);
  std::atomic<bool> holding{false}, released{false}, heldToTheEnd{false};
  std::thread::id ranOn;
  pool.Submit([&] {
    holding = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!released && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    heldToTheEnd = !released;
  });
  while (!holding) std::this_thread::yield();
  pool.Submit([&] {
    ranOn = std::this_thread::get_id();
    released = true;
  });
  pool.WaitIdle();
  EXPECT_FALSE(heldToTheEnd);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Parts run once each, shared by the workers and the caller; with every worker held by work
// queued before, the caller does them all and returns without waiting for that work.
TEST(WorkerPool, ParallelPartsRunOnceAndNeverWaitForEarlierWork) {
  engine::WorkerPool pool(2);
  std::vector<std::atomic<int>> runs(100);
  pool.Parallel(runs.size(), [&](std::size_t i) { ++runs[i]; });
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << i;

  std::atomic<int> holding{0};
  std::atomic<bool> released{false};
  for (int w = 0; w < 2; ++w)
    pool.Submit([&] {
      ++holding;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!released && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    });
  while (holding < 2) std::this_thread::yield();
  std::atomic<int> byCaller{0};
  const std::thread::id caller = std::this_thread::get_id();
  pool.Parallel(8, [&](std::size_t) { byCaller += std::this_thread::get_id() == caller; });
  EXPECT_FALSE(released);
  EXPECT_EQ(byCaller, 8);
  released = true;
  pool.WaitIdle();
}

}  // namespace
