// Canvas: the root of a tree of UI objects, drawn over the world.
//
// A root canvas in ScreenSpaceOverlay mode covers the screen: its world space is the screen's
// pixel space (origin bottom left, y up), its rectangle is the screen divided by the scale
// factor of the CanvasScaler on the same object (1 without one), and its local scale is that
// factor. So one canvas unit is `scaleFactor` screen pixels, and the canvas object's world
// scale converts pixels to canvas units. A canvas nested in another is part of it: it is
// drawn and hit in the parent's order, and keeps the rectangle its anchors give it.
//
// Root canvases draw in order of sortingOrder (ties: the order they were enabled), all of them
// after the world; pointer routing asks them in the reverse order, so what is drawn on top is
// hit first.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class RectTransform;
class TypeRegistry;
class World;

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // No canvas among the parents.
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  RectTransform& rectTransform() const;
  // Screen pixels per canvas unit, as last fitted (1 for nested canvases: see rootCanvas()).
  float scaleFactor() const { return scaleFactor_; }

  // Fits a root screen-space canvas to a screen of `pixels`; other canvases are left alone.
  void FitToScreen(Vec2 pixels);
  // Between screen pixels and this canvas's world space (for a nested canvas, its root's).
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // The enabled root canvases of `world`, in drawing order.
  static std::vector<Canvas*> RootCanvases(World& world);

 private:
  float scaleFactor_ = 1;
  std::uint64_t enableOrder_ = 0;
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
