// KidHead: a kid's face — it blinks on its own (the first blink at once, then every 1.2 to 4 s),
// glances at a target with its pupils and smiles through its mouth.
#pragma once

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"

namespace engine { class GameObject; }

namespace quibbo {

class KidMouth;
class PositionTween;
class ScaleTween;

class KidHead : public RoutinesBase {
 public:
  engine::Ref<ScaleTween> eyes;        // one blink
  engine::Ref<PositionTween> pupils;   // from the rest offset to a look offset
  float maxPupilTravelDistance = 0.08f;  // world units
  engine::Ref<KidMouth> mouth;         // found among the children at creation

  void Awake() override;

  void StartBlinking();
  void StopBlinking();
  void EyesPointAt(engine::GameObject* target);
  bool EyesPointing() const;
  void Smile();
  static engine::Routine BlinkingRoutine(engine::Ref<KidHead> self);
};

void RegisterKidHead(engine::TypeRegistry& registry);

}  // namespace quibbo
