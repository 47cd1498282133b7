// Per-frame preparation of the canvases.
#include "engine/ui/UiFrame.h"

#include "engine/frame/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Rebuild(GameObject& g) {
  if (!g.activeInHierarchy()) return;
  if (auto* f = g.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout();
  if (auto* l = g.GetComponent<LayoutGroup>(); l && l->enabled()) l->SetLayout();
  for (Transform* c : g.transform().children()) Rebuild(c->gameObject());
}

}  // namespace

void RebuildLayout(RectTransform& root) { Rebuild(root.gameObject()); }

void PrepareCanvas(Canvas& canvas, Vec2 screen) {
  canvas.FitToScreen(screen);
  RebuildLayout(canvas.rectTransform());
}

void PrepareUi(World& world) {
  const Vec2 screen = world.input().screenSize();
  thread_local std::vector<Canvas*> canvases;  // reused: preparing a canvas never prepares the UI again
  Canvas::RootCanvases(world, canvases);
  for (Canvas* c : canvases) PrepareCanvas(*c, screen);
}

}  // namespace engine
