// ThreadsQueuer: hands work done on other threads back to the main thread, where every scene
// object must be touched. The queue is drained every frame; nothing holds the lock while a
// callback runs.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "core/routines/RoutinesBase.h"

namespace quibbo {

class ThreadsQueuer : public RoutinesBase {
 public:
  static engine::Ref<ThreadsQueuer> instance;
  // The queue, made by Initialize() when there is none yet.
  static ThreadsQueuer* Instance();
  // Creates the "ThreadsQueuer" object at the scene root, surviving scene changes, once.
  static void Initialize();

  // Any thread.
  void QueueFuncToExecuteFromMainThread(std::function<void()> action);
  // Runs `action` on a new thread; the caller owns the thread (join or detach it).
  std::thread StartThreadForFunc(std::function<void()> action);

  void Update() override;
  void OnDestroy() override;

  std::deque<std::function<void()>> queuedFunctions;

 private:
  std::mutex lock_;
};

void RegisterThreadsQueuer(engine::TypeRegistry& registry);

}  // namespace quibbo
