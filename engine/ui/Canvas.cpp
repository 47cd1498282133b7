// Canvas: fitting root canvases to the screen, the list of live canvases, screen mapping and
// drawing.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

LiveList<Canvas>& LiveCanvases() {
  // Built on first use, so the list exists whenever the first canvas enables itself, whatever
  // order static objects are set up in.
  static LiveList<Canvas> live;
  return live;
}

// Camera and world canvases draw before every overlay.
constexpr int kBelowOverlays = -1000000;

// Where an object comes in a depth-first walk of the regular scene, then the persistent one:
// the order the frame renderer finds the canvases in.
void HierarchyKey(const Transform& t, std::vector<int>& key) {
  // Collected from the object upwards, then reversed so that comparing keys element by element
  // starts at the scene. The third child (index 2) of a root object with index 1 in the regular
  // scene pushes 2, 1, 0 and ends as {0, 1, 2}; the same place in the persistent scene gives {1,
  // 1, 2} and sorts later.
  key.clear();
  for (const Transform* at = &t; at; at = at->parent()) key.push_back(at->GetSiblingIndex());
  const Scene* scene = t.gameObject().scene();
  key.push_back(scene && scene->kind() == Scene::Kind::Persistent ? 1 : 0);
  std::reverse(key.begin(), key.end());
}

}  // namespace

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() {
  LiveCanvases().Add(this);
  FitToScreen(world().input().screenSize());
  EventSystem::Ensure(world());
}

void Canvas::OnDisable() { LiveCanvases().Remove(this); }

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

const Canvas& Canvas::rootCanvas() const {
  // The walk does not stop at the first canvas it meets: each one higher up replaces the last, so
  // the topmost wins. Enabled or not makes no difference, so a canvas under a disabled one is
  // still nested.
  const Canvas* root = this;
  for (const Transform* p = transform().parent(); p; p = p->parent())
    if (const auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

RectTransform& Canvas::rectTransform() const { return EnsureRectTransform(gameObject()); }

Camera* Canvas::MappingCamera() const {
  const Canvas& root = rootCanvas();
  // Mode and camera are read from the root, so a nested canvas's own renderMode and worldCamera
  // have no effect on mapping.
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root.worldCamera.Get()) return c;
  return Camera::MainOf(world());
}

void Canvas::FitToScreen(Vec2 pixels) {
  // A screen without area leaves the last fit in place; going on would give the canvas an empty
  // rectangle.
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas() || pixels.x <= 0 || pixels.y <= 0) return;
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(pixels) : 1;
  const Camera* camera = MappingCamera();
  // World units per canvas unit, and where the canvas's centre is in the world.
  float unit = scaleFactor_;
  Vec3 centre{pixels.x * 0.5f, pixels.y * 0.5f, 0};
  if (camera) {
    // With a scale factor of 2 and 0.01 world units per pixel, a canvas unit is 0.02 world units.
    // Without a camera the world is screen pixels and the unit is the factor itself.
    unit = scaleFactor_ * camera->unitsPerPixel();
    const Vec3 eye = camera->transform().position();
    centre = {eye.x, eye.y, eye.z + planeDistance};
  }
  RectTransform& rt = rectTransform();
  // A 1920 × 1080 screen at factor 1.5 gives 1280 × 720 canvas units, which the local scale brings
  // back to the full screen.
  const Vec2 size = pixels / scaleFactor_;
  // Here and below, values are written only when they differ: rectangle changes mark the layout
  // dirty, and a steady frame must not cause another layout pass. Both anchors sit at one point so
  // that sizeDelta is the whole size, not an addition to the parent's.
  if (!(rt.anchorMin() == Vec2{}) || !(rt.anchorMax() == Vec2{})) {
    rt.SetAnchorMin({});
    rt.SetAnchorMax({});
  }
  if (!(rt.pivot() == Vec2{0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
  if (!(rt.sizeDelta() == size)) rt.SetSizeDelta(size);
  const Vec3 scale{unit, unit, unit};
  if (!(rt.localScale() == scale)) rt.SetLocalScale(scale);
  if (!(rt.localEulerAngles() == Vec3{})) rt.SetLocalEulerAngles({});
  if (!(rt.position() == centre)) rt.SetPosition(centre);
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  const float z = rootCanvas().transform().position().z;
  if (const Camera* camera = MappingCamera()) {
    // The camera takes depth as a distance from itself: a canvas at z 90 seen from z -10 asks for
    // depth 100. The returned z is the canvas's own, so the point lies exactly on its plane.
    const Vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, z - camera->transform().position().z});
    return {p.x, p.y, z};
  }
  return {screen.x, screen.y, z};
}

Vec2 Canvas::WorldToScreenPoint(Vec3 p) const {
  if (const Camera* camera = MappingCamera()) return camera->WorldToScreenPoint(p).xy();
  return p.xy();
}

int Canvas::screenOrder() const {
  // A camera canvas with sortingOrder 5 gets -999995 and so comes before an overlay at 0. Sorting
  // orders must stay far smaller than the offset for the two bands to keep apart.
  return renderMode == RenderMode::ScreenSpaceOverlay ? sortingOrder : kBelowOverlays + sortingOrder;
}

void Canvas::DrawScreen(DrawList& list, Vec2 screenSize) {
  if (!isRootCanvas()) return;  // drawn with its root
  // Has to come before the graphics are collected and drawn, so that their meshes are made from
  // this frame's rectangles.
  PrepareCanvas(*this, screenSize);
  if (const Camera* camera = MappingCamera()) list.mapping = FrameRenderer::CameraMapping(*camera, screenSize);
  // The group states are worked out afresh by Of, so a fade shows at once without a new walk of
  // the tree. Fully faded graphics are skipped here but stay in the kept list.
  for (const GraphicEntry& g : drawn_.Of(*this))
    if (g.groups.alpha > 0) g.graphic->PopulateMesh(list, g.groups.alpha);
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
  struct Keyed {
    Canvas* canvas = nullptr;
    int order = 0;
    std::vector<int> key;
  };
  // Kept from call to call, each entry with the storage of its key (the call runs to its end
  // without calling out, so one buffer serves every caller).
  thread_local std::vector<Keyed> found;
  // Counts the entries in use. The buffer never shrinks, so entries from n on may hold stale
  // canvases of an earlier call, and both the sort and the copy must stop at n.
  std::size_t n = 0;
  for (const Ref<Canvas>& r : LiveCanvases().items()) {
    Canvas* c = r.Get();
    if (!c || &c->world() != &world || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (n == found.size()) found.emplace_back();
    Keyed& k = found[n++];
    k.canvas = c;
    k.order = c->screenOrder();
    HierarchyKey(c->transform(), k.key);
  }
  const auto end = found.begin() + static_cast<std::ptrdiff_t>(n);
  std::sort(found.begin(), end, [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.key < b.key;
  });
  out.clear();
  for (auto it = found.begin(); it != end; ++it) out.push_back(it->canvas);
}

void RegisterCanvas(TypeRegistry& r) {
  r.Enum<Canvas::RenderMode>("Canvas.RenderMode");
  r.Component<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
}

}  // namespace engine
