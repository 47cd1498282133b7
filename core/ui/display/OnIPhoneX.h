// OnIPhoneX: a notch-screen switch kept for its layout setters and its bound events. No platform
// here reports a notch screen, so its checks find nothing and it never fires `onIPhoneX` or
// `other`; ForceAll / ResetAll only set or clear `forceiPhoneX` on every OnIPhoneX of the loaded
// scenes.
#pragma once

#include "core/ui/display/DisplayLayoutSetters.h"
#include "engine/registry/BoundEvent.h"

namespace quibbo {

class OnIPhoneX : public DisplayLayoutSetters {
 public:
  bool forceiPhoneX = false;
  engine::BoundEvent onIPhoneX;
  engine::BoundEvent other;
  int generation = -1;

  void ForceAll();
  void ResetAll();

 private:
  void SetForcedOnAll(bool value);
};

void RegisterOnIPhoneX(engine::TypeRegistry& registry);

}  // namespace quibbo
