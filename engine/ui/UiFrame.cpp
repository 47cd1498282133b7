// Per-frame preparation of the canvases.
#include "engine/ui/UiFrame.h"

#include "engine/frame/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RebuildLayout(RectTransform& root) { CanvasLayout::Pass(root.gameObject(), nullptr); }

void PrepareCanvas(Canvas& canvas, Vec2 screen) {
  canvas.FitToScreen(screen);
  canvas.layout().Update(canvas.rectTransform());
}

void PrepareUi(World& world) {
  const Vec2 screen = world.input().screenSize();
  thread_local std::vector<Canvas*> canvases;  // reused: preparing a canvas never prepares the UI again
  Canvas::RootCanvases(world, canvases);
  for (Canvas* c : canvases) PrepareCanvas(*c, screen);
}

}  // namespace engine
