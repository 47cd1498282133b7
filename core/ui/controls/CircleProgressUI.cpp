// CircleProgressUI: the arc's angle and its animation.
#include "core/ui/controls/CircleProgressUI.h"

#include <numbers>

#include "core/tween/ValueTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace quibbo {
namespace {
// The shader the game's radial fill is drawn with when the image names no material.
constexpr const char* kRadialShader = "UI/Default";
}  // namespace

// Draws a progress arc by feeding `value` to a material each frame. Initialize caches the image
// and tween and gives the image its own material; Update then writes the angle into that material,
// and OnDestroy takes it off the image again. The Animate overloads do not touch `value`: they set
// up and restart the ValueTween, whose bindings have to write it. Without an image there is no
// material and Update does nothing; without a tween the Animate calls do nothing.
void CircleProgressUI::Awake() { Initialize(); }

void CircleProgressUI::Initialize() {
  if (initialized) return;
  initialized = true;
  image = gameObject().GetComponent<engine::Image>();
  valueTween = gameObject().GetComponent<ValueTween>();
  if (engine::Image* i = image.Get()) {
    const std::shared_ptr<engine::Material>& shared = i->material();
    // Cloning keeps the angle private: writing "_Progress" into a shared material would move the
    // arc of everything else drawn with it.
    material = shared ? shared->Clone() : engine::Material::Create(kRadialShader);
    i->SetMaterial(material);
  }
}

void CircleProgressUI::Update() {
  if (!initialized || !material) return;
  // A full circle is 2π, so a value of 0.25 gives about 1.571 radians, a quarter turn.
  material->SetFloat("_Progress", value * 2 * std::numbers::pi_v<float>);
}

void CircleProgressUI::OnDestroy() {
  // The image is cleared only if it still uses this component's material; one assigned by someone
  // else in the meantime stays.
  if (engine::Image* i = image.Get(); i && i->material() == material) i->SetMaterial(nullptr);
  material.reset();
}

void CircleProgressUI::Animate(float from, float to, float by) {
  ValueTween* t = valueTween.Get();
  if (!t) return;
  t->from = from;
  t->to = to;
  t->playbackTime = by;
  t->PlayForward(true);
}

void CircleProgressUI::Animate(float to, float by) {
  const ValueTween* t = valueTween.Get();
  if (!t) return;
  // The start is worked out before the three-argument overload overwrites `to`: with a tween value
  // of 0.5 and an old `to` of 0.8 the new run starts at 0.4.
  Animate(t->value * t->to, to, by);
}

void CircleProgressUI::Animate(float to) {
  const ValueTween* t = valueTween.Get();
  if (!t) return;
  // Keeps the duration of the previous run, or the tween's configured one if none was set here.
  Animate(to, t->playbackTime);
}

void CircleProgressUI::SetColor(engine::Color color) {
  if (engine::Image* i = image.Get()) i->SetColor(color);
}

void CircleProgressUI::SetActive(bool state) { gameObject().SetActive(state); }

void RegisterCircleProgressUI(engine::TypeRegistry& r) {
  r.Component<CircleProgressUI>("CircleProgressUI")
      .Field("value", &CircleProgressUI::value)
      .Method("SetValue", &CircleProgressUI::SetValue)
      .Method("Animate", static_cast<void (CircleProgressUI::*)(float)>(&CircleProgressUI::Animate))
      .Method("SetActive", &CircleProgressUI::SetActive);
}

}  // namespace quibbo
