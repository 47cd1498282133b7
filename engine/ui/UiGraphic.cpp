// UiGraphic: tint fades, mapping local geometry into the draw list.
#include "engine/ui/UiGraphic.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives canvas graphics their rectangle, their tint and the path from local geometry to the draw
// list. Fades need no per-frame update: each channel stores its ends, start time and duration, and
// tint works out the value when it is read.
void UiGraphic::Awake() { EnsureRectTransform(gameObject()); }

RectTransform& UiGraphic::rectTransform() const { return EnsureRectTransform(gameObject()); }

Canvas* UiGraphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

void UiGraphic::AddLayoutInputs(LayoutInputs& out) const { out.Add(preferredSize()); }

double UiGraphic::Now() const { return world().time().unscaledTime; }

float UiGraphic::Fade::At(double now) const {
  // Covers instant changes and the initial state, and keeps the division below from dividing by
  // zero.
  if (duration <= 0) return to;
  return Lerp(from, to, Clamp01(static_cast<float>((now - start) / duration)));
}

void UiGraphic::CrossFadeColor(Color target, float duration) {
  const double now = Now();
  // Starting from the current tint lets a new fade interrupt a running one without a jump.
  const Color c = tint();
  const float from[4] = {c.r, c.g, c.b, c.a}, to[4] = {target.r, target.g, target.b, target.a};
  for (int i = 0; i < 3; ++i) rgb_[i] = {from[i], to[i], now, duration};
  alpha_ = {from[3], to[3], now, duration};
}

// Replaces the alpha fade only, so a colour fade in progress carries on.
void UiGraphic::CrossFadeAlpha(float alpha, float duration) {
  const double now = Now();
  alpha_ = {alpha_.At(now), alpha, now, duration};
}

Color UiGraphic::tint() const {
  const double now = Now();
  return {rgb_[0].At(now), rgb_[1].At(now), rgb_[2].At(now), alpha_.At(now)};
}

void UiGraphic::PopulateMesh(DrawList& list, float groupAlpha) const {
  // One mesh per thread is reused between graphics to save allocations, so it must be cleared
  // first.
  thread_local UiMesh mesh;
  mesh.Clear();
  OnPopulateMesh(mesh);
  if (mesh.indices.empty()) return;
  const Mat34& m = transform().LocalToWorld();
  list.SetTexture(mainTexture());
  // Mesh indices count from 0, but the list may already hold vertices: with 40 there, index 2
  // becomes 42.
  const std::uint32_t base = static_cast<std::uint32_t>(list.vertices().size());
  for (const UiVertex& v : mesh.vertices) {
    Color c = v.color;
    c.a *= groupAlpha;
    list.Vertex(m.MultiplyPoint({v.position.x, v.position.y, 0}).xy(), v.uv, c);
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    list.Triangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
}

void RegisterUiGraphic(TypeRegistry& r) {
  r.Component<UiGraphic, Graphic>("UiGraphic").Method("SetRaycastTarget", &UiGraphic::SetRaycastTarget);
}

}  // namespace engine
