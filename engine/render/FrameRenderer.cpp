// One frame of a world: each camera draws the registry's renderers it sees; blur; then the
// screen drawers.
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/frame/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/ScreenDrawer.h"

namespace engine {
namespace {

// Stable, and without the buffer std::stable_sort allocates: the lists it sorts are short.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    T x = v[i];
    std::size_t j = i;
    // Only a strictly smaller element moves left, so equal ones keep their order.
    for (; j > 0 && less(x, v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

void EnsureTarget(std::shared_ptr<RenderTexture>& rt, int w, int h) {
  // Sizes are held to at least 1 × 1, so a screen of zero size, or a halving of a 1 pixel side,
  // still asks for a usable target.
  w = std::max(1, w);
  h = std::max(1, h);
  if (!rt) rt = RenderTexture::Make(w, h, 0);
  else if (rt->width() != w || rt->height() != h) rt->SetSize(w, h);
}

}  // namespace

FrameRenderer::FrameRenderer(RenderDevice& device) : device_(device) {}
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Attach(World& world) {
  // The hook holds a bare `this`: the renderer has to outlive it, or the hook has to be replaced
  // first.
  world.onRender = [this](World& w) { Render(w); };
}

// Puts the eye at the target's centre, with one scale for both axes and y turned over. For a
// height of 1080 and a half height of 5, k is 108, and a point one unit above the eye lands at y =
// 540 - 108 = 432.
DrawMapping FrameRenderer::CameraMapping(const Camera& camera, Vec2 size) {
  const Vec3 eye = camera.transform().position();
  const float half = camera.viewHalfHeight();
  const float k = half > 0 ? size.y / (2 * half) : 1;
  return {k, 0, size.x * 0.5f - eye.x * k, 0, -k, size.y * 0.5f + eye.y * k};
}

void FrameRenderer::Collect(World& world) { world.renderers().Refresh(); }

// Refreshes the registry itself, for callers outside a frame; Draw and AskForRasters refresh once
// and then call BuildCollected for each camera.
void FrameRenderer::BuildCameraList(World& world, const Camera& camera, Vec2 size, DrawList& out) {
  Collect(world);
  BuildCollected(world, camera, size, out);
}

void FrameRenderer::BuildCollected(World& world, const Camera& camera, Vec2 size, DrawList& out) {
  // Clear resets mapping and tint, so it comes before both are set.
  out.Clear();
  out.mapping = CameraMapping(camera, size);
  out.tint = Light2D::GlobalOf(world);
  const Vec3 eye = camera.transform().position();
  const float halfH = camera.viewHalfHeight(), halfW = size.y > 0 ? halfH * size.x / size.y : halfH;
  int drawn = 0;
  const RendererRegistry& registry = world.renderers();
  const auto& entries = registry.renderers();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    registry.PrefetchAhead(i);
    const RendererRegistry::Entry& e = entries[i];
    const Renderer* r = e.renderer;
    if (!r || r->IsDestroyRequested() || !r->HasContent()) continue;
    const float distance = e.depth - eye.z;
    if (distance < camera.nearClipPlane || distance > camera.farClipPlane) continue;
    const Bounds b = r->bounds();
    // Bounds with no extent in x or y skip the view test, so such a renderer is drawn wherever it
    // is. For the others, touching the view's edge counts as inside.
    if (b.extents.x > 0 || b.extents.y > 0) {
      if (b.center.x + b.extents.x < eye.x - halfW || b.center.x - b.extents.x > eye.x + halfW ||
          b.center.y + b.extents.y < eye.y - halfH || b.center.y - b.extents.y > eye.y + halfH)
        continue;
    }
    r->Draw(out);
    ++drawn;
  }
  // Adds up over the cameras of a frame; Draw sets it to zero first, which also drops what
  // AskForRasters counted.
  renderersDrawn_ += drawn;
}

void FrameRenderer::DrawCamera(World& world, Camera& camera) {
  const Vec2 screen = device_.outputSize();
  const CameraBlur* blur = camera.gameObject().GetComponent<CameraBlur>();
  // Blur is for screen cameras only; one with a target texture draws straight into it.
  const bool blurred = !camera.targetTexture && blur && blur->enabled() && blur->interpolation > 0;
  Vec2 size = screen;
  if (camera.targetTexture) {
    if (!camera.targetTexture->IsCreated()) return;
    size = {static_cast<float>(camera.targetTexture->width()), static_cast<float>(camera.targetTexture->height())};
    device_.SetTarget(camera.targetTexture.get());
  } else if (blurred) {
    EnsureTarget(blurPicture_, static_cast<int>(screen.x), static_cast<int>(screen.y));
    device_.SetTarget(blurPicture_.get());
  } else {
    device_.SetTarget(nullptr);
  }
  if (camera.clearFlags == CameraClearFlags::SolidColor) device_.Clear(camera.backgroundColor);
  // list_ is shared by all cameras and the screen drawers, so it is submitted before the next
  // build clears it.
  BuildCollected(world, camera, size, list_);
  device_.Submit(list_);
  if (blurred) Blur(*blurPicture_, std::min(1.f, blur->interpolation), screen);
}

void FrameRenderer::Blur(const RenderTexture& picture, float strength, Vec2 size) {
  // A pyramid of filtered halvings (each a 2 × 2 average) and the level the strength asks for
  // stretched back over the screen; between two levels the blurrier one fades in.
  const float amount = Clamp01(strength) * kBlurLevels;
  // Strength 0.5 gives amount 2.5: lo = 2, frac = 0.5 and needed = 3, so level 2 is shown solid
  // and level 3 over it at half alpha. Strength 1 gives lo = 5 and frac = 0, with nothing left to
  // fade in.
  const int lo = std::min(kBlurLevels, static_cast<int>(amount));
  const float frac = amount - static_cast<float>(lo);
  const int needed = std::min(kBlurLevels, lo + (frac > 0 ? 1 : 0));
  const Texture* level = &picture;
  for (int i = 0; i < needed; ++i) {
    auto& next = blurLevels_[static_cast<std::size_t>(i)];
    EnsureTarget(next, std::max(1, level->width() / 2), std::max(1, level->height() / 2));
    device_.SetTarget(next.get());
    device_.Blit(level, 1, false);
    level = next.get();
  }
  // Level 0 is the sharp picture and level i sits at i - 1. Levels past `needed` were not drawn
  // this frame, and may be null or hold an older picture, so they must not be asked for.
  auto levelTexture = [&](int i) -> const Texture* { return i == 0 ? &picture : blurLevels_[static_cast<std::size_t>(i - 1)].get(); };
  EnsureTarget(blurFull_, static_cast<int>(size.x), static_cast<int>(size.y));
  auto show = [&](int i, float alpha) {
    const Texture* t = levelTexture(i);
    if (i > 0) {  // stretched at full size first, where the copy can be filtered
      device_.SetTarget(blurFull_.get());
      device_.Blit(t, 1, false);
      t = blurFull_.get();
    }
    // Both calls of show reuse blurFull_, so each copies it to the screen before the next
    // overwrites it.
    device_.SetTarget(nullptr);
    device_.Blit(t, alpha, alpha < 1);
  };
  show(lo, 1);
  if (frac > 0 && lo < kBlurLevels) show(lo + 1, frac);
}

void FrameRenderer::BuildScreen(World& world, Vec2 size) {
  list_.Clear();
  for (ScreenDrawer* d : world.renderers().screenDrawers()) {
    // Set again for each drawer, so a mapping or tint one of them leaves behind does not reach the
    // next.
    list_.mapping = DrawMapping::ScreenPixels(size.y);
    list_.tint = Color::White();
    d->DrawScreen(list_, size);
  }
}

void FrameRenderer::DrawScreen(World& world, Vec2 size) {
  if (world.renderers().screenDrawers().empty()) return;
  BuildScreen(world, size);
  device_.SetTarget(nullptr);
  device_.Submit(list_);
}

void FrameRenderer::SortCameras(World& world) {
  Camera::AllOf(world, cameras_);
  InsertionSort(cameras_, [](const Camera* a, const Camera* b) {
    // Render-texture cameras first, so the screen's cameras (and the UI) can show their pictures.
    if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
    return a->depth < b->depth;
  });
}

void FrameRenderer::AskForRasters(World& world) {
  const Vec2 screen = device_.outputSize();
  Collect(world);
  SortCameras(world);
  // Reads the batches of the list just built, so it runs after each build and before list_ is
  // filled again.
  auto ask = [this] {
    for (const DrawBatch& b : list_.batches())
      if (b.texture) const_cast<Texture*>(b.texture)->ApplyRequests(Showing::Picture);
  };
  for (Camera* c : cameras_) {
    // The same cameras are passed over here as in Draw and DrawCamera, so art is prepared for just
    // the views that will be drawn.
    if (!c->gameObject().activeInHierarchy()) continue;
    if (c->targetTexture && !c->targetTexture->IsCreated()) continue;
    const Vec2 size = c->targetTexture ? Vec2{static_cast<float>(c->targetTexture->width()),
                                              static_cast<float>(c->targetTexture->height())}
                                       : screen;
    BuildCollected(world, *c, size, list_);
    ask();
  }
  BuildScreen(world, screen);
  ask();
}

void FrameRenderer::Render(World& world) { Draw(world, Showing::Frames); }

void FrameRenderer::RenderPicture(World& world) {
  // The triangles are built once without drawing, so the art is rasterised for the size it is
  // shown at before the one drawing that counts (software drawing costs far more than building).
  AskForRasters(world);
  // Stops at the first drawing that re-rasterised nothing, and after three in any case.
  for (int pass = 0; pass < 3; ++pass)
    if (!Draw(world, Showing::Picture)) return;
}

bool FrameRenderer::Draw(World& world, Showing showing) {
  renderersDrawn_ = 0;
  const Vec2 screen = device_.outputSize();
  world.input().SetScreenSize(screen);
  Collect(world);
  SortCameras(world);
  device_.SetTarget(nullptr);
  bool screenCleared = false;
  for (Camera* c : cameras_) {
    if (!c->gameObject().activeInHierarchy()) continue;
    // A camera drawing into a texture leaves the screen untouched, so it does not count; when no
    // active camera has the screen as its target, the screen is cleared to black below.
    screenCleared |= !c->targetTexture;
    DrawCamera(world, *c);
  }
  if (!screenCleared) {
    device_.SetTarget(nullptr);
    device_.Clear({0, 0, 0, 1});
  }
  DrawScreen(world, screen);
  return device_.EndFrame(showing);
}

}  // namespace engine
