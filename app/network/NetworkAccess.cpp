// NetworkAccess: the loop, the ping routine and the state update.
#include "app/network/NetworkAccess.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Ping.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Monitors the network with a loop that sends a ping each second and passes the answer to
// UpdateState, which records it and tells the listeners of reported changes. The settings are
// statics, so they can be filled in before the monitor object exists. Awake looks at
// RUN_ACCESS_LOOP just once, which is why the longer Initialize stores its arguments before it
// creates the object.
const char* NetworkAccessName(NetworkAccess::NetworkAccessEnum state) {
  for (const auto& [name, value] : engine::EnumNames<NetworkAccess::NetworkAccessEnum>::values)
    if (value == state) return name;
  return "NONE";
}

// Creates the monitor on first use; the result is null while there is no current world, so callers
// must check it.
NetworkAccess* NetworkAccess::Instance() {
  if (!instance) Initialize();
  return instance.Get();
}

void NetworkAccess::Initialize() {
  if (instance) return;
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::GameObject* object = world->CreateGameObject("NetworkAccess");
  instance = engine::Ref<NetworkAccess>(object->AddComponent<NetworkAccess>());
  world->DontDestroyOnLoad(*object);
}

void NetworkAccess::Initialize(const std::string& ip, float stepTime, bool runAccessLoop, bool debug,
                               NetworkAccessEnum fakeAccess) {
  // An empty address, a step of 0 and a fake state of NONE mean "keep the present setting"; the
  // two flags are overwritten in every case.
  if (!ip.empty()) IP = ip;
  if (stepTime != 0) STEP_TIME = stepTime;
  RUN_ACCESS_LOOP = runAccessLoop;
  DEBUG = debug;
  if (fakeAccess != NetworkAccessEnum::NONE) FAKE_ACCESS = fakeAccess;
  Initialize();
}

void NetworkAccess::_TryPing(PingDone onPingDone, float maxWaitTime, bool useFake) {
  if (NetworkAccess* monitor = Instance()) monitor->TryPing(std::move(onPingDone), maxWaitTime, useFake);
}

void NetworkAccess::Awake() {
  RoutinesBase::Awake();
  NETWORK_STATE = NetworkAccessEnum::NONE;
  if (RUN_ACCESS_LOOP) StartRoutine("networkAccessLoop", AccessLoop());
}

void NetworkAccess::TryPing(PingDone onPingDone, float maxWaitTime, bool useFake) {
  StartCoroutine(PingRoutine(std::move(onPingDone), maxWaitTime, useFake));
}

engine::Routine NetworkAccess::AccessLoop() {
  for (;;) {
    TryPing([self = engine::Ref<NetworkAccess>(this)](bool access) {
      if (NetworkAccess* monitor = self.Get()) monitor->UpdateState(access);
    }, 0.9f, true);
    // The loop does not wait for the answer; the 0.9 s limit is kept below this pause so that one
    // ping can settle before the next goes out.
    co_yield engine::WaitForSeconds{1};
  }
}

engine::Routine NetworkAccess::PingRoutine(PingDone onPingDone, float maxWaitTime, bool useFake) {
  if (useFake && FAKE_ACCESS != NetworkAccessEnum::NONE) {
    const bool answer = FAKE_ACCESS == NetworkAccessEnum::ACCESSIBLE;
    co_yield engine::WaitForSeconds{world().random().Range(0.2f, maxWaitTime)};
    onPingDone(answer);
    co_return;
  }
  auto ping = std::make_unique<engine::Ping>(IP);
  float waited = 0;
  // Time is counted in whole steps: with a step of 0.25 and a limit of 0.6 the waits add up to
  // 0.75, which is over the limit and so counts as a failure below, even if the answer came during
  // the last step.
  while (!ping->isDone() && waited < maxWaitTime) {
    waited += STEP_TIME;
    co_yield engine::WaitForSeconds{STEP_TIME};
  }
  const bool result = waited <= maxWaitTime && ping->time() != -1;
  onPingDone(result);
}

void NetworkAccess::UpdateState(bool access) {
  const NetworkAccessEnum next = access ? NetworkAccessEnum::ACCESSIBLE : NetworkAccessEnum::NON_ACCESSIBLE;
  // One failure between two successes reports nothing: the failure is skipped because the previous
  // state was ACCESSIBLE, and the success then equals stateToggle.
  if ((access || NETWORK_STATE == NetworkAccessEnum::NON_ACCESSIBLE) && next != stateToggle) {
    if (DEBUG) engine::Log(engine::LogLevel::Info, std::string("Network state: ") + NetworkAccessName(next));
    stateToggle = next;
    // Iterates over a copy, so a listener may add or remove entries during the call.
    const auto listeners = onNetworkAccess;
    for (const auto& listener : listeners) listener(access);
  }
  // Written last because the test above needs the previous ping's state; during the calls ACCESS()
  // still gives that older answer, and the argument gives the new one.
  NETWORK_STATE = next;
}

void RegisterNetworkAccess(engine::TypeRegistry& r) {
  r.Enum<NetworkAccess::NetworkAccessEnum>("NetworkAccessEnum");
  r.Component<NetworkAccess, RoutinesBase>("NetworkAccess").Field("stateToggle", &NetworkAccess::stateToggle);
}

}  // namespace quibbo
