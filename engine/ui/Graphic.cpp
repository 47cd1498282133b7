// Graphic: tint fades and the default geometry.
#include "engine/ui/Graphic.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives a drawable its rectangle, its default quad and a tint that fades over unscaled time. The
// cross-fade calls only record end points in one fade per colour channel; nothing advances per
// frame, since tint() works out the value from the clock whenever it is read.
void Graphic::Awake() { EnsureRectTransform(gameObject()); }

RectTransform& Graphic::rectTransform() const { return EnsureRectTransform(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

double Graphic::Now() const { return world().time().unscaledTime; }

float Graphic::Fade::At(double now) const {
  // A zero duration jumps to the target and avoids dividing by zero. Otherwise a fade from 1 to 0
  // over 2 s gives 0.75 after 0.5 s.
  if (duration <= 0) return to;
  const float t = Clamp01(static_cast<float>((now - start) / duration));
  return Lerp(from, to, t);
}

void Graphic::CrossFadeColor(Color target, float duration) {
  const double now = Now();
  // Read before the fades are overwritten, so a new fade carries on from the tint shown now
  // without a jump.
  const Color current = tint();
  const float from[4] = {current.r, current.g, current.b, current.a};
  const float to[4] = {target.r, target.g, target.b, target.a};
  for (int i = 0; i < 3; ++i) rgb_[i] = {from[i], to[i], now, duration};
  alpha_ = {from[3], to[3], now, duration};
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
  const double now = Now();
  alpha_ = {alpha_.At(now), alpha, now, duration};
}

Color Graphic::tint() const {
  const double now = Now();
  return {rgb_[0].At(now), rgb_[1].At(now), rgb_[2].At(now), alpha_.At(now)};
}

void Graphic::PopulateMesh(UiMesh& out) const {
  const Rect r = rectTransform().rect();
  out.AddQuad(r.min(), r.max(), drawColor(), {0, 1}, {1, 0});
}

void RegisterGraphic(TypeRegistry& r) {
  r.Component<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace engine
