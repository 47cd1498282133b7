// Camera3DItemToImage: the UI side of a 3D item — a raw image that shows the item's render
// texture. A template as display template is asked of the manager (shared by key unless
// `forceNew`); an item already placed in a scene is shown directly. The image releases its item
// when it is destroyed, and the manager destroys the item with its last image.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class RawImage;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class Camera3DItem;

class Camera3DItemToImage : public engine::Behaviour {
 public:
  engine::Ref<Camera3DItem> displayTemplate;  // a template, or an item placed in a scene
  bool autoSizeRenderTexture = false;         // keep the texture's pixels equal to the image's size
  bool forceNew = false;                      // always a copy of its own
  engine::Color onStartColor = engine::Color::White();
  engine::Ref<engine::RawImage> rawImage;
  engine::Vec2 oldSize{};
  engine::Ref<Camera3DItem> item;
  bool initialized = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Once: finds or makes the item, joins it, shows its texture. Null without a display template
  // (or, for a template, without a manager to make it).
  Camera3DItem* Initialize();
  // Passes a command to the item (buttons and animation events bind it).
  void InvokeCommand(const std::string& command);
};

void RegisterCamera3DItemToImage(engine::TypeRegistry& registry);

}  // namespace quibbo
