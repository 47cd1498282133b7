// DemoBeat and DemoCounter: the two behaviours of the core demo scene. A beat keeps a named
// routine running that fires its bound event every `interval` seconds; counters count the beats
// they hear and can stop the beat after `limit` of them.
#pragma once

#include <string>

#include "core/routines/RoutinesBase.h"
#include "engine/registry/BoundEvent.h"

namespace quibbo::demo {

class DemoBeat : public RoutinesBase {
 public:
  float interval = 0.5f;
  engine::BoundEventT<int> onBeat;

  void Start() override;
  void StopBeating();
  int beats() const { return beats_; }

 private:
  engine::Routine Beat(float seconds);
  int beats_ = 0;
};

class DemoCounter : public engine::Behaviour {
 public:
  std::string label = "counter";
  int limit = 0;  // 0: count for ever
  engine::Ref<DemoBeat> beat;

  void Hear(int beat);
  int heard() const { return heard_; }

 private:
  int heard_ = 0;
};

void RegisterDemoTypes(engine::TypeRegistry& registry);

}  // namespace quibbo::demo
