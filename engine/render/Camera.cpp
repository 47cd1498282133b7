// Camera: conversions between world, screen and viewport; the main camera.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/RenderTexture.h"

// Keeps one list of enabled cameras and converts points between world, viewport and screen.
// OnEnable and OnDisable maintain the list, which AllOf and MainOf filter by world. The
// conversions rest on pixelSize and viewHalfHeight, with viewport space as the middle step between
// screen and world. This specialization must come before RegisterCamera, whose Enum call reads its
// names.
template <>
struct engine::EnumNames<engine::CameraClearFlags> {
  static constexpr std::pair<const char*, CameraClearFlags> values[] = {
      {"SolidColor", CameraClearFlags::SolidColor}, {"Nothing", CameraClearFlags::Nothing}};
};

namespace engine {
namespace {
// Enabled cameras of every world, in enabling order; entries leave in OnDisable.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() {
  auto& v = Enabled();
  // Removal keeps the order of the remaining cameras, on which MainOf's choice among equals
  // depends.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Camera::AllOf(const World& world, std::vector<Camera*>& out) {
  out.clear();
  for (Camera* c : Enabled())
    if (&c->world() == &world) out.push_back(c);
}

Camera* Camera::MainOf(World& world) {
  Camera* best = nullptr;
  // The strict comparison lets the earlier camera win a tie: depths 0, -1, -1 give the second.
  for (Camera* c : Enabled())
    if (&c->world() == &world && !c->targetTexture && (!best || c->depth < best->depth)) best = c;
  return best;
}

Camera* Camera::main() {
  World* w = World::Current();
  return w ? MainOf(*w) : nullptr;
}

Vec2 Camera::pixelSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  return world().input().screenSize();
}

float Camera::aspect() const {
  const Vec2 s = pixelSize();
  // A target without height counts as square, which avoids dividing by zero.
  return s.y > 0 ? s.x / s.y : 1;
}

float Camera::viewHalfHeight() const {
  if (orthographic) return orthographicSize;
  // Half the angle spans half the height: 60 degrees gives tan(30°) · 10, about 5.77 units.
  return std::tan(fieldOfView * 0.5f * kDegToRad) * kPerspectiveDistance;
}

float Camera::unitsPerPixel() const {
  const Vec2 s = pixelSize();
  return s.y > 0 ? 2 * viewHalfHeight() / s.y : 0;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Vec3 eye = transform().position();
  const float halfH = viewHalfHeight(), halfW = halfH * aspect();
  // Maps 0..1 to -1..1 around the eye: with halfW 8 and the eye at x 0, v.x 0.75 gives 4.
  return {eye.x + (v.x * 2 - 1) * halfW, eye.y + (v.y * 2 - 1) * halfH, eye.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  const Vec3 eye = transform().position();
  const float halfH = viewHalfHeight(), halfW = halfH * aspect();
  // A view of no extent puts every point at the centre, as the division below would fail; z is
  // still the real distance.
  if (halfH <= 0 || halfW <= 0) return {0.5f, 0.5f, w.z - eye.z};
  return {((w.x - eye.x) / halfW + 1) * 0.5f, ((w.y - eye.y) / halfH + 1) * 0.5f, w.z - eye.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  const Vec2 px = pixelSize();
  // An empty target gives 0 on that axis instead of dividing by zero.
  return {px.x > 0 ? s.x / px.x : 0, px.y > 0 ? s.y / px.y : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  const Vec2 px = pixelSize();
  return {v.x * px.x, v.y * px.y, v.z};
}

// On a 1920 by 1080 target with half height 5, x 480 becomes 0.25, then about 4.44 units left of
// the eye. z passes through as a distance until the eye's z is added: 10 from an eye at -10 lands
// on 0.
Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vec3 Camera::WorldToScreenPoint(Vec3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

void RegisterCamera(TypeRegistry& r) {
  r.Enum<CameraClearFlags>("CameraClearFlags");
  r.Component<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("targetTexture", &Camera::targetTexture);
  r.Component<CameraBlur>("CameraBlur").Field("interpolation", &CameraBlur::interpolation);
}

}  // namespace engine
