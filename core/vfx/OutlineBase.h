// OutlineBase: the parameters of a soft coloured glow around a picture and the pulse of its
// intensity. The kinds (SpriteOutline, UIOutline) own one private material each, from set-up to
// destruction, and write these parameters into it every frame:
//
// | field          | material parameter | default       |
// |----------------|--------------------|---------------|
// | intensity      | "_Intensity"       | 1             |
// | size           | "_OutlineBorder"   | 1.15          |
// | blueSize       | "_BlurSize"        | 0.03          |
// | outlineColor   | "_OutlineColor"    | black, opaque |
//
// The pulse is a ValueTween added to the object on the first Animate and reused afterwards; it
// writes `intensity` through its callback chain.
#pragma once

#include <memory>

#include "core/routines/RoutinesBase.h"
#include "engine/base/Math.h"

namespace engine { class Material; }

namespace quibbo {

class ValueTween;

class OutlineBase : public RoutinesBase {
 public:
  float intensity = 1;
  float size = 1.15f;
  float blueSize = 0.03f;
  engine::Color outlineColor{0, 0, 0, 1};
  engine::Ref<ValueTween> tween;
  bool initialized = false;
  std::shared_ptr<engine::Material> material;

  // Pulses `intensity` from `from` to `to` over `time` seconds; with `repeat` back and forth for
  // ever, one way per `time`.
  void Animate(float from, float to, float time, bool repeat);
  // The pass under way completes, then the pulse stops (at `to` or `from`, by its direction).
  void StopAnimation();
  // Intensity 0 at once, and the pulse no longer writes it.
  void HideOutline();

  // The one-time set-up: the private material, given to the picture.
  virtual void Initialize() = 0;

 protected:
  // The four parameters above.
  void WriteParameters(engine::Material& target) const;
};

void RegisterOutlineBase(engine::TypeRegistry& registry);

}  // namespace quibbo
