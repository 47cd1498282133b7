// Stepping headless frames, drawing the last one only when its picture is wanted.
#include "engine/render/HeadlessRun.h"

#include "engine/frame/World.h"
#include "engine/render/FrameRenderer.h"

namespace engine {

void RunHeadless(World& world, FrameRenderer& renderer, const HeadlessRun& run) {
  world.onRender = nullptr;
  for (int i = 0; i < run.frames; ++i) {
    if (run.beforeFrame) run.beforeFrame(world);
    if (run.keepLastPicture && i == run.frames - 1)
      world.onRender = [&renderer](World& w) { renderer.RenderPicture(w); };
    world.Step(run.frameSeconds);
  }
  world.onRender = nullptr;
}

}  // namespace engine
