// NetworkAccess: an app-wide monitor of whether the internet answers — a ping to a fixed address
// once a second, published as a static state and a change event. Nothing in the game reads it
// and no scene holds it: it runs only once code creates it (Instance, Initialize, _TryPing).
// FAKE_ACCESS replaces the loop's pings with a fixed answer, for tests without a network.
//
// Reported changes: reaching the network at the first successful ping; losing it only at the
// second failed ping in a row (the first failure already turns ACCESS false, without an event).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/routines/RoutinesBase.h"
#include "engine/base/EnumNames.h"

namespace quibbo {

class NetworkAccess : public RoutinesBase {
 public:
  enum class NetworkAccessEnum : std::int32_t { NONE = 0, ACCESSIBLE = 1, NON_ACCESSIBLE = 2 };
  using PingDone = std::function<void(bool)>;

  inline static std::vector<std::function<void(bool)>> onNetworkAccess;
  // A public name server's address; a setting of the monitor, not of the platform.
  inline static std::string IP = "9.9.9.9";
  inline static float STEP_TIME = 0.1f;  // seconds between polls of a ping in flight
  inline static bool RUN_ACCESS_LOOP = true;
  inline static bool DEBUG = false;
  inline static NetworkAccessEnum FAKE_ACCESS = NetworkAccessEnum::NONE;
  inline static NetworkAccessEnum NETWORK_STATE = NetworkAccessEnum::NONE;
  inline static engine::Ref<NetworkAccess> instance;

  NetworkAccessEnum stateToggle = NetworkAccessEnum::NONE;

  static bool ACCESS() { return NETWORK_STATE == NetworkAccessEnum::ACCESSIBLE; }
  static NetworkAccess* Instance();
  static void Initialize();
  static void Initialize(const std::string& ip, float stepTime, bool runAccessLoop, bool debug, NetworkAccessEnum fakeAccess);
  static void _TryPing(PingDone onPingDone, float maxWaitTime, bool useFake);

  void Awake() override;
  void TryPing(PingDone onPingDone, float maxWaitTime, bool useFake);

  engine::Routine AccessLoop();
  engine::Routine PingRoutine(PingDone onPingDone, float maxWaitTime, bool useFake);
  void UpdateState(bool access);
};

const char* NetworkAccessName(NetworkAccess::NetworkAccessEnum state);
void RegisterNetworkAccess(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::NetworkAccess::NetworkAccessEnum> {
  using E = quibbo::NetworkAccess::NetworkAccessEnum;
  static constexpr std::pair<const char*, E> values[] = {
      {"NONE", E::NONE}, {"ACCESSIBLE", E::ACCESSIBLE}, {"NON_ACCESSIBLE", E::NON_ACCESSIBLE}};
};
