// FrameRenderer: draws a world's frame — every camera (lowest depth first; cameras with a
// render texture draw into it), then the screen drawers (UI) over the screen. Installed as the
// world's render hook (World::onRender, step 9 of the frame).
//
// Per camera:
//   1. clear to the background colour (clearFlags SolidColor);
//   2. of the world's live renderers, kept in draw order by its registry (engine/render/
//      RendererRegistry.h; the order is engine/render/Renderer.h's), those with content between
//      the near and far planes and inside the view;
//   3. draw them, every colour multiplied by the global light (engine/render/Light2D.h);
//   4. with an enabled CameraBlur of strength > 0 on a screen camera: the picture was drawn
//      into an off-screen copy, which is shown blurred — halved with filtering up to
//      kBlurLevels times and stretched back; the strength picks the level and fades between two.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderDevice;
class RenderTexture;
class World;
enum class Showing;

class FrameRenderer {
 public:
  explicit FrameRenderer(RenderDevice& device);
  ~FrameRenderer();

  void Render(World& world);
  // Draws a frame whose picture is kept (a screenshot): drawn again, twice at most, when
  // drawing it re-rasterised art — what the frame before would have done had it been drawn.
  void RenderPicture(World& world);
  // Installs Render as `world`'s render hook.
  void Attach(World& world);

  // The triangles one camera draws for a target of `targetSize` pixels, in draw order (tests
  // read them; the frame draws the same list).
  void BuildCameraList(World& world, const Camera& camera, Vec2 targetSize, DrawList& out);
  // World units to target pixels (y down) for an orthographic camera.
  static DrawMapping CameraMapping(const Camera& camera, Vec2 targetSize);

  int renderersDrawn() const { return renderersDrawn_; }

 private:
  bool Draw(World& world, Showing showing);  // true when art re-rasterised
  void Collect(World& world);
  void BuildCollected(World& world, const Camera& camera, Vec2 targetSize, DrawList& out);
  void DrawCamera(World& world, Camera& camera);
  void BuildScreen(World& world, Vec2 size);
  void DrawScreen(World& world, Vec2 size);
  void SortCameras(World& world);
  void AskForRasters(World& world);
  void Blur(const RenderTexture& picture, float strength, Vec2 size);

  RenderDevice& device_;
  // Reused frame to frame so that a steady frame allocates nothing.
  std::vector<Camera*> cameras_;
  DrawList list_;
  static constexpr int kBlurLevels = 5;  // strength 1: 1/32 of the screen's size
  std::shared_ptr<RenderTexture> blurPicture_, blurFull_;
  std::array<std::shared_ptr<RenderTexture>, kBlurLevels> blurLevels_;
  int renderersDrawn_ = 0;
};

}  // namespace engine
