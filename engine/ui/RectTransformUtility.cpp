// Screen and rectangle conversions.
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Converts points between screen pixels and a rectangle's local space, going through the world
// space of the nearest canvas above it. Without a canvas, conversions to local fail and the
// conversion to screen gives the origin.
const Canvas* CanvasOf(const RectTransform& rect) { return rect.gameObject().GetComponentInParent<Canvas>(true); }
}  // namespace

bool CanvasPointToLocalPoint(const RectTransform& rect, Vec3 point, Vec2& local) {
  const Vec3 s = rect.lossyScale();
  // A scale near zero has no usable inverse; `local` is then left unwritten.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  local = rect.InverseTransformPoint({point.x, point.y, rect.position().z}).xy();
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
  const Canvas* canvas = CanvasOf(rect);
  return canvas && CanvasPointToLocalPoint(rect, canvas->ScreenToWorldPoint(screen), local);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
  Vec2 local;
  // The conversion must come first: Contains may only see a `local` that was filled in.
  return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 local) {
  const Canvas* canvas = CanvasOf(rect);
  return canvas ? canvas->WorldToScreenPoint(rect.TransformPoint({local.x, local.y, 0})) : Vec2{};
}

}  // namespace engine
