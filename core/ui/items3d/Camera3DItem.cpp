// The 3D side of an image that shows a live scene.
#include "core/ui/items3d/Camera3DItem.h"

#include <charconv>
#include <cmath>

#include "core/util/Md5.h"
#include "engine/base/FloatText.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace quibbo {

namespace {
// A number's plain text, as short as it can be while reading back as the same float.
std::string DefaultText(float value) {
  char text[32];
  const auto end = engine::FloatToChars(text, text + sizeof text, value).ptr;
  // Built from the range up to the returned end, so the text needs no terminator.
  return std::string(text, end);
}
}  // namespace

void Camera3DItem::Awake() {
  // A key that is already set is kept; only an empty one is generated.
  if (key.empty()) GetKey();
  engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
  // The object's own camera is reused if there is one, and ConfigureCamera then overwrites its
  // settings. cam must be set before that call, which returns at once without it.
  if (!camera) camera = gameObject().AddComponent<engine::Camera>();
  cam = camera;
  ConfigureCamera();
}

void Camera3DItem::GetKey() {
  // A random number is turned into text, hashed, and written as 32 uppercase hex digits. Each call
  // replaces the current key, including calls made through the registered method.
  key = Md5::ToUpperHex(Md5::Of(DefaultText(world().random().Value())));
}

void Camera3DItem::ConfigureCamera() {
  if (!cam) return;
  renderTexture = engine::RenderTexture::Make(originalTextureWidth, originalTextureHeight, 16);
  renderTexture->Create();
  cam->fieldOfView = 60;
  cam->clearFlags = engine::CameraClearFlags::SolidColor;
  // The camera clears to a transparent colour, so texture areas where nothing is drawn stay
  // see-through.
  cam->backgroundColor = engine::Color::Clear();
  cam->farClipPlane = 10;
  // The camera and this item refer to the same texture, so SizeTexture can resize it without
  // assigning it again.
  cam->targetTexture = renderTexture;
}

engine::Vec2 Camera3DItem::GetCameraSize() const {
  if (!cam) return {};
  const float s = 2 * cam->farClipPlane * std::tan(cam->fieldOfView * engine::kDegToRad);
  return {s, s};
}

void Camera3DItem::SizeTexture(engine::Vec2 newSize) {
  if (!renderTexture) return;
  // The texture is released before its size changes and created again afterwards; its old contents
  // are not kept.
  renderTexture->Release();
  // Sizes are rounded to the nearest whole pixel, so 255.5 becomes 256.
  renderTexture->SetSize(static_cast<int>(std::lround(newSize.x)), static_cast<int>(std::lround(newSize.y)));
  renderTexture->Create();
}

void Camera3DItem::TryExecute(const std::string& command) {
  // A command with no matching entry is ignored.
  if (const engine::BoundEvent* e = events.Find(command)) e->Invoke();
}

void RegisterCamera3DItem(engine::TypeRegistry& r) {
  RegisterStringEvent(r);
  r.Component<Camera3DItem>("Camera3DItem")
      .Field("originalTextureWidth", &Camera3DItem::originalTextureWidth)
      .Field("originalTextureHeight", &Camera3DItem::originalTextureHeight)
      .Field("key", &Camera3DItem::key)
      .Field("events", &Camera3DItem::events)
      .Method("TryExecute", &Camera3DItem::TryExecute)
      .Method("GetKey", &Camera3DItem::GetKey);
}

}  // namespace quibbo
