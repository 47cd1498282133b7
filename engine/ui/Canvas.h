// Canvas: the root of a tree of UI objects, drawn over the world after every camera.
//
// | renderMode          | the canvas's world space                  | fitted to the screen       |
// |---------------------|-------------------------------------------|----------------------------|
// | ScreenSpaceOverlay  | screen pixels (origin bottom left, y up)  | yes                        |
// | ScreenSpaceCamera   | the camera's world, on a plane            | yes, planeDistance in      |
// |                     | planeDistance in front of it              | front of worldCamera (or   |
// |                     |                                           | the main camera)           |
// | WorldSpace          | the world, where its transform puts it    | no                         |
//
// A fitted canvas's rectangle is the screen divided by the scale factor of the CanvasScaler on
// the same object (1 without one), so one canvas unit is `scaleFactor` screen pixels. For an
// overlay its local scale is that factor: the canvas object's world scale turns pixels into
// canvas units. A camera canvas's world scale is the factor times the camera's world units per
// pixel, so UI objects sit in the world where they show (effects can be placed at them).
// Every mode draws over the world, after all cameras; camera and world canvases before
// overlays.
//
// A canvas nested in another is part of it: it is drawn and hit in its parent's order and keeps
// the rectangle its anchors give it (a disabled nested canvas hides its subtree). Root canvases
// draw in order of sortingOrder, ties in hierarchy order; pointer routing asks them in the
// reverse order, so what is drawn on top is hit first.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

class Camera;
class RectTransform;
class TypeRegistry;
class World;

class Canvas : public ScreenDrawer {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Ref<Camera> worldCamera;    // camera and world canvases; empty: the main camera
  float planeDistance = 100;  // world units in front of the camera (camera canvases)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isRootCanvas() const;  // no canvas among the parents
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  RectTransform& rectTransform() const;
  // Screen pixels per canvas unit, as last fitted.
  float scaleFactor() const { return scaleFactor_; }

  // Fits a root canvas that is not world space to a screen of `pixels`.
  void FitToScreen(Vec2 pixels);
  // Between screen pixels and this canvas's world space (for a nested canvas, its root's).
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // ScreenDrawer: a root canvas fits itself, lays itself out and draws its graphics.
  int screenOrder() const override;
  void DrawScreen(DrawList& list, Vec2 screenSize) override;

  // The enabled root canvases of `world` on active objects, in drawing order, into `out`
  // (emptied first; a caller that keeps it allocates nothing in a steady frame).
  static void RootCanvases(World& world, std::vector<Canvas*>& out);

  // A root canvas's layout, kept between frames (engine/ui/UiFrame.h runs it).
  CanvasLayout& layout() { return layout_; }

 private:
  // The camera a camera or world canvas maps through; null for overlays (and when none).
  Camera* MappingCamera() const;
  float scaleFactor_ = 1;
  CanvasLayout layout_;
  KeptGraphics drawn_;  // a root canvas's graphics as last walked for drawing
};

void RegisterCanvas(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Canvas::RenderMode> {
  static constexpr std::pair<const char*, engine::Canvas::RenderMode> values[] = {
      {"ScreenSpaceOverlay", engine::Canvas::RenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", engine::Canvas::RenderMode::ScreenSpaceCamera},
      {"WorldSpace", engine::Canvas::RenderMode::WorldSpace}};
};
