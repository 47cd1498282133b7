// The UI side of a 3D item.
#include "core/ui/items3d/Camera3DItemToImage.h"

#include "core/ui/items3d/Camera3DItem.h"
#include "core/ui/items3d/Camera3DManager.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

namespace {
// A template is a dormant tree: it belongs to no scene that runs.
bool IsTemplate(const Camera3DItem& item) {
  // A tree with no scene at all counts as a template too, so Initialize has it copied instead of
  // showing it directly.
  const engine::Scene* scene = item.gameObject().scene();
  return !scene || scene->dormant();
}
}  // namespace

// The image component is looked up before Initialize, which puts the item's texture on it. The
// flag keeps the object from joining its item a second time when Initialize was already called
// directly.
void Camera3DItemToImage::Awake() {
  rawImage = gameObject().GetComponent<engine::RawImage>();
  if (!initialized) Initialize();
}

Camera3DItem* Camera3DItemToImage::Initialize() {
  // Set before the early returns, so an attempt that ends in null also counts as done and Awake
  // does not repeat it.
  initialized = true;
  if (!displayTemplate) return nullptr;
  Camera3DManager* manager = Camera3DManager::instance.Get();
  if (IsTemplate(*displayTemplate)) {
    if (!manager) return nullptr;
    item = manager->GetItem(*displayTemplate, forceNew);
  } else {
    // A placed item needs no manager to be shown; without one it is simply not counted among the
    // joined items.
    item = displayTemplate;
  }
  if (!item) return nullptr;
  // Joining makes this object one of the item's users, the list that RemoveFromItem checks before
  // it destroys the item. A placed item joins as well, so it also goes with its last image.
  if (manager) manager->JoinToItem(gameObject(), *item);
  if (rawImage) rawImage->SetTexture(item->renderTexture);
  return item.Get();
}

void Camera3DItemToImage::Start() {
  if (rawImage) rawImage->SetColor(onStartColor);
}

void Camera3DItemToImage::Update() {
  if (!autoSizeRenderTexture || !rawImage || !item) return;
  const engine::Vec2 size = rawImage->rectTransform().size();
  // Only a changed size remakes the texture, not every frame. `oldSize` starts at (0, 0), so a 300
  // × 200 image resizes its item in the first Update and then leaves it alone until the layout
  // changes.
  if (size != oldSize) item->SizeTexture(size);
  oldSize = size;
}

void Camera3DItemToImage::OnDestroy() {
  // The manager may already be gone when the image is destroyed, and then there is no list to
  // leave.
  if (Camera3DManager* manager = Camera3DManager::instance.Get()) manager->RemoveFromItem(gameObject());
}

void Camera3DItemToImage::InvokeCommand(const std::string& command) {
  if (item) item->TryExecute(command);
}

void RegisterCamera3DItemToImage(engine::TypeRegistry& r) {
  r.Component<Camera3DItemToImage>("Camera3DItemToImage")
      .Field("displayTemplate", &Camera3DItemToImage::displayTemplate)
      .Field("autoSizeRenderTexture", &Camera3DItemToImage::autoSizeRenderTexture)
      .Field("forceNew", &Camera3DItemToImage::forceNew)
      .Field("onStartColor", &Camera3DItemToImage::onStartColor)
      .Method("InvokeCommand", &Camera3DItemToImage::InvokeCommand);
}

}  // namespace quibbo
