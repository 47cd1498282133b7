// Camera: an orthographic view of the world. orthographicSize is half the view's height in world
// units (5 shows 10 units); the width follows the target's aspect. The camera looks along +z
// from its position (−10 in the game's scenes); nothing nearer than nearClipPlane or beyond
// farClipPlane (distance along z) is drawn.
//
// Screen space: pixels of the target, origin at the bottom left, y up (as engine::Input).
// Viewport space: 0..1 across the target. A screen or viewport point's z is the distance from the
// camera along its view; a world point's z comes back as that distance.
//
// Which camera is main: of the enabled cameras on active objects that draw to the screen (no
// targetTexture), the one of lowest depth; among equals, the one enabled first.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RenderTexture;
class TypeRegistry;
class World;

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  float orthographicSize = 5;
  // A perspective camera is drawn orthographically too, showing what its field of view spans
  // kPerspectiveDistance units in front of it (the 2D plane's usual distance).
  bool orthographic = true;
  float fieldOfView = 60;            // degrees, vertical
  static constexpr float kPerspectiveDistance = 10;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;                   // lower cameras draw first
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  std::shared_ptr<RenderTexture> targetTexture;

  // The main camera of the world that is current, or null.
  static Camera* main();
  static Camera* MainOf(World& world);

  // Target size in pixels: the render texture's, or the screen's.
  Vec2 pixelSize() const;
  float aspect() const;
  // Half the view's height in world units: orthographicSize, or what the field of view spans.
  float viewHalfHeight() const;
  // World units per pixel vertically: 2·viewHalfHeight() / height.
  float unitsPerPixel() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // The direction the camera looks in, world space.
  Vec3 forward() const { return {0, 0, 1}; }

  // Every enabled camera on an active object of `world`, in the order they were enabled.
  // Into `out` (cleared first), which keeps its memory from frame to frame.
  static void AllOf(const World& world, std::vector<Camera*>& out);

  void OnEnable() override;
  void OnDisable() override;
};

// Full-screen blur of a camera's picture; `interpolation` is its strength from 0 (sharp) to 1.
// A disabled component or strength 0 costs nothing.
class CameraBlur : public Component {
 public:
  float interpolation = 0;
};

void RegisterCamera(TypeRegistry& r);

}  // namespace engine
