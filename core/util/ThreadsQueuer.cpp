// The main-thread work queue.
#include "core/util/ThreadsQueuer.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Carries callbacks from other threads to Update, which runs them in the order they were queued.
// Both sides take lock_ to touch the deque. Instance makes the scene object on first use, and
// gives null when there is neither a queue nor a current world.
engine::Ref<ThreadsQueuer> ThreadsQueuer::instance;

ThreadsQueuer* ThreadsQueuer::Instance() {
  if (!instance) Initialize();
  return instance.Get();
}

void ThreadsQueuer::Initialize() {
  if (instance) return;
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::GameObject* g = world->CreateGameObject("ThreadsQueuer");
  instance = g->AddComponent<ThreadsQueuer>();
  world->DontDestroyOnLoad(*g);
}

void ThreadsQueuer::QueueFuncToExecuteFromMainThread(std::function<void()> action) {
  std::lock_guard<std::mutex> guard(lock_);
  queuedFunctions.push_back(std::move(action));
}

std::thread ThreadsQueuer::StartThreadForFunc(std::function<void()> action) { return std::thread(std::move(action)); }

void ThreadsQueuer::Update() {
  // Callbacks queued while draining — by other threads or by a running callback — run this frame.
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (queuedFunctions.empty()) return;
      // Moved out under the lock but called after its release, so a callback can queue more work
      // without deadlocking on the mutex.
      next = std::move(queuedFunctions.front());
      queuedFunctions.pop_front();
    }
    // An empty function is dropped, since calling it would throw.
    if (next) next();
  }
}

void ThreadsQueuer::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void RegisterThreadsQueuer(engine::TypeRegistry& r) { r.Component<ThreadsQueuer, RoutinesBase>("ThreadsQueuer"); }

}  // namespace quibbo
