// Canvas: fitting root canvases to the screen, the list of live canvases, screen mapping.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Live canvases of every world; each world reads its own. Main thread only.
std::vector<Ref<Canvas>>& Live() {
  static std::vector<Ref<Canvas>> live;
  return live;
}
std::uint64_t gEnableCounter = 0;
}  // namespace

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() {
  enableOrder_ = ++gEnableCounter;
  auto& live = Live();
  live.erase(std::remove_if(live.begin(), live.end(), [this](const Ref<Canvas>& c) { return !c || c == this; }), live.end());
  live.emplace_back(this);
  FitToScreen(world().input().screenSize());
  EventSystem::Ensure(world());
}

void Canvas::OnDisable() {
  auto& live = Live();
  live.erase(std::remove_if(live.begin(), live.end(), [this](const Ref<Canvas>& c) { return !c || c == this; }), live.end());
}

bool Canvas::isRootCanvas() const {
  for (const Transform* p = transform().parent(); p; p = p->parent())
    if (p->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

RectTransform& Canvas::rectTransform() const { return EnsureRectTransform(gameObject()); }

void Canvas::FitToScreen(Vec2 pixels) {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas() || pixels.x <= 0 || pixels.y <= 0) return;
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(pixels) : 1;
  RectTransform& rt = rectTransform();
  const Vec2 size = pixels / scaleFactor_;
  if (!(rt.anchorMin() == Vec2{}) || !(rt.anchorMax() == Vec2{})) {
    rt.SetAnchorMin({});
    rt.SetAnchorMax({});
  }
  if (!(rt.pivot() == Vec2{0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
  if (!(rt.sizeDelta() == size)) rt.SetSizeDelta(size);
  const Vec3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
  if (!(rt.localScale() == scale)) rt.SetLocalScale(scale);
  if (!(rt.localEulerAngles() == Vec3{})) rt.SetLocalEulerAngles({});
  const Vec3 centre{pixels.x * 0.5f, pixels.y * 0.5f, 0};
  if (!(rt.position() == centre)) rt.SetPosition(centre);
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  const Vec3 origin = const_cast<Canvas*>(this)->rootCanvas().transform().position();
  return {screen.x, screen.y, origin.z};
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const { return world.xy(); }

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : Live()) {
    Canvas* c = r.Get();
    if (c && &c->world() == &world && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay, bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return !ao;  // overlays after the others
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enableOrder_ < b->enableOrder_;
  });
  return out;
}

void RegisterCanvas(TypeRegistry& r) {
  r.Enum<Canvas::RenderMode>("Canvas.RenderMode");
  r.Component<Canvas>("Canvas").Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
