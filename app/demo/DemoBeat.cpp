// The core demo: routines and bound events calling each other from scene data.
#include "app/demo/DemoBeat.h"

#include <cstdio>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo::demo {

// Runs an endless routine that counts beats and announces each through onBeat, while counters
// tally their own calls and may stop it. The routine never finishes by itself; StopBeating ends it
// by the name Start gave it.
void DemoBeat::Start() {
  StartRoutine("beat", Beat(interval), [this] { std::printf("%s: the beat has ended after %d beats\n", gameObject().name().c_str(), beats_); });
}

engine::Routine DemoBeat::Beat(float seconds) {
  for (;;) {
    // The wait comes first, so beat 1 arrives one interval after the start. The length was passed
    // in by Start; changing interval later does not affect a running routine.
    co_yield engine::WaitForSeconds{seconds};
    ++beats_;
    onBeat.Invoke(beats_);
  }
}

void DemoBeat::StopBeating() { StopRoutine("beat", true); }

void DemoCounter::Hear(int b) {
  ++heard_;
  std::printf("%s heard beat %d at %.2f s\n", label.c_str(), b, world().time().time);
  // With a limit of 3, the third call stops the beat, whatever number b carries.
  if (limit > 0 && heard_ >= limit && beat) beat->StopBeating();
}

void RegisterDemoTypes(engine::TypeRegistry& r) {
  r.Component<DemoBeat, RoutinesBase>("DemoBeat")
      .Field("interval", &DemoBeat::interval)
      .Field("onBeat", &DemoBeat::onBeat)
      .Method("StopBeating", &DemoBeat::StopBeating);
  r.Component<DemoCounter>("DemoCounter")
      .Field("label", &DemoCounter::label)
      .Field("limit", &DemoCounter::limit)
      .Field("beat", &DemoCounter::beat)
      .Method("Hear", &DemoCounter::Hear);
}

}  // namespace quibbo::demo
