// UI hit tests.
#include "engine/ui/UiRaycast.h"

#include "engine/frame/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Whether `g` takes the pointer at a point of its canvas's world space.
bool Hits(const UiGraphic& g, Vec3 point) {
  const RectTransform& rt = g.rectTransform();
  Vec2 local;
  return CanvasPointToLocalPoint(rt, point, local) && rt.rect().Contains(local) && g.IsRaycastLocationValid(local);
}

template <class Visit>
void Walk(World& world, Vec2 screen, Visit visit) {
  // Reused from walk to walk: a visit only records what it sees, so walks never nest.
  thread_local std::vector<Canvas*> canvases;
  thread_local std::vector<GraphicEntry> graphics;
  Canvas::RootCanvases(world, canvases);
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    graphics.clear();
    CollectGraphics(**c, graphics);
    const Vec3 point = (*c)->ScreenToWorldPoint(screen);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      if (!it->graphic->raycastTarget || !it->groups.blocksRaycasts) continue;
      if (!Hits(*it->graphic, point)) continue;
      RaycastResult r;
      r.gameObject = Ref<GameObject>(&it->graphic->gameObject());
      r.graphic = Ref<UiGraphic>(it->graphic);
      r.interactable = it->groups.interactable;
      r.screenPosition = screen;
      r.worldPosition = point;
      if (!visit(r)) return;
    }
  }
}

}  // namespace

void RaycastAllUi(World& world, Vec2 screen, std::vector<RaycastResult>& out) {
  Walk(world, screen, [&out](const RaycastResult& r) { out.push_back(r); return true; });
}

RaycastResult RaycastUi(World& world, Vec2 screen) {
  RaycastResult found;
  Walk(world, screen, [&found](const RaycastResult& r) { found = r; return false; });
  return found;
}

bool IsPointOverUI(World& world, Vec2 screen) { return static_cast<bool>(RaycastUi(world, screen)); }

bool IsPointerOverUI(World& world, int pointerId) {
  const Input& in = world.input();
  for (const Touch& t : in.touches())
    if (t.fingerId == pointerId) return IsPointOverUI(world, t.position);
  // The platform's touch made from the mouse has the mouse's id: without it, the mouse itself.
  return pointerId == PointerEventData::kMouseLeft && IsPointOverUI(world, in.mousePosition());
}

}  // namespace engine
