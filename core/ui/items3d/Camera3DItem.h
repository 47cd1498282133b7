// Camera3DItem: the 3D side of a UI image that shows a live scene — the root of a small set-up
// whose own camera draws it into its own render texture. Camera3DManager makes the items from
// templates and keeps them far from everything else, so each camera sees only its own content
// (it sits on the root and looks along +z, up to farClipPlane 10 units).
//
// Lifetime: the render texture and the camera are made at creation and live as long as the
// item; every image that shows the item holds the same texture.
#pragma once

#include <memory>
#include <string>

#include "core/ui/items3d/StringEvent.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class RenderTexture;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class Camera3DItem : public engine::Behaviour {
 public:
  int originalTextureWidth = 256;   // pixels
  int originalTextureHeight = 256;  // pixels
  // Identifies the item in the manager; copies of one template share it. Empty: a random key
  // is made at creation, so such copies are never shared.
  std::string key;
  StringEventCollection events;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::Camera> cam;

  // The creation step: a key if there is none, the own camera (added when missing), configured.
  void Awake() override;
  // Called by the manager on every new copy, after its creation step. Item kinds set themselves
  // up here.
  virtual void Init() {}

  // A new random key: the MD5 digest of a random number's text, 32 upper-case hex digits.
  void GetKey();
  // A fresh render texture of the original size (16-bit depth, 8-bit colour channels) and the
  // camera set to draw into it: 60° field of view, cleared to transparent, far plane 10.
  void ConfigureCamera();
  // The width and height of the view, world units: 2 × far plane × tan(field of view); with the
  // defaults about 34.64. The manager spaces items by it.
  engine::Vec2 GetCameraSize() const;
  // Makes the render texture anew at `newSize` whole pixels; the images showing it follow.
  void SizeTexture(engine::Vec2 newSize);
  // Runs the event of the first command equal to `command`; nothing when none is.
  void TryExecute(const std::string& command);
};

void RegisterCamera3DItem(engine::TypeRegistry& registry);

}  // namespace quibbo
