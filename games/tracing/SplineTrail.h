// SplineTrail: the head of the guide trail — a glowing object whose trail line follows it and
// fades behind it; it fades in and out itself through the alpha tween on its object.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class TrailRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;

class SplineTrail : public engine::Behaviour {
 public:
  engine::Ref<engine::TrailRenderer> trail;  // scene data; its `time` is the trail's lifetime
  engine::Ref<AlphaTween> alphaTween;        // on the same object, found at creation

  void Awake() override;
  // Invisible until shown.
  void Start() override;

  // Seconds; 0 sets the alpha at once.
  void Show(float time);
  void Hide(float time);
  // No line from where the head was to where it is put next.
  void ClearTrail();
  // The current alpha (0 without a tween).
  float alpha() const;
  bool lastPlayedForward() const;
};

void RegisterSplineTrail(engine::TypeRegistry& registry);

}  // namespace quibbo
