// CircleProgressUI: a radial progress display. Its image draws through a private copy of its
// material whose "_Progress" (the filled arc, radians, clockwise from 12 o'clock) follows `value`
// (0..1) every frame. `value` is written by scene bindings — usually the own ValueTween's
// onProgress, which Animate plays.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class Material;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class ValueTween;

class CircleProgressUI : public engine::Behaviour {
 public:
  float value = 0;
  bool initialized = false;
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Material> material;  // the private copy; never saved
  engine::Ref<ValueTween> valueTween;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Once only.
  void Initialize();
  // The value tween from `from` to `to` over `by` seconds, restarted forward.
  void Animate(float from, float to, float by);
  // From where the tween stands now (its progress × its previous `to`).
  void Animate(float to, float by);
  void Animate(float to);
  void SetValue(float progress) { value = progress; }
  void SetColor(engine::Color color);
  void SetActive(bool state);
};

void RegisterCircleProgressUI(engine::TypeRegistry& registry);

}  // namespace quibbo
