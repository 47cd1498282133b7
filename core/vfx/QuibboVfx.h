// QuibboVfx: a little character sprite that twitches now and then (routine "shake": a random
// 1.5–4.5 s wait, then its rotation tween plays) and can fly to a target and vanish:
//
// | call          | named routines started                    | ends                            |
// |---------------|-------------------------------------------|---------------------------------|
// | StartVfx()    | "shake" (endless)                         | Disable()                       |
// | MoveTo(t)     | "fly": 1 s toward t's current position;   | "fly" after 1 s without a last  |
// |               | "hide": a 1 s timer                       | move; "hide" calls Disable()    |
// | Disable()     | —                                         | stops "shake" (no end action)   |
//
// A routine already running is not restarted, so a second MoveTo during a flight changes nothing.
#pragma once

#include "core/vfx/SpriteCollection.h"
#include "core/vfx/Vfx.h"

namespace engine { class SpriteRenderer; }

namespace quibbo {

class BezierPositionTween;
class RotationTween;

class QuibboVfx : public Vfx {
 public:
  SpriteCollection sprites;
  engine::Ref<RotationTween> rotationTween;              // found when the pool sets the copy up
  engine::Ref<BezierPositionTween> bezierPositionTween;  // found when the pool sets the copy up
  engine::Ref<engine::SpriteRenderer> sprite;            // on the object or a descendant

  void Initialize(VfxHolder& pool) override;
  void Update() override {}

  using Vfx::StartVfx;
  void StartVfx() override;
  void Disable() override;
  void MoveTo(engine::Transform* target);
  void MoveToObject(engine::GameObject* target);

 private:
  static engine::Routine Shake(engine::Ref<QuibboVfx> self);
  static engine::Routine Fly(engine::Ref<QuibboVfx> self, engine::Vec3 start, engine::Ref<engine::Transform> target);
};

void RegisterQuibboVfx(engine::TypeRegistry& registry);

}  // namespace quibbo
