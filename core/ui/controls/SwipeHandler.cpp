// SwipeHandler: threshold and timing rules of a swipe.
#include "core/ui/controls/SwipeHandler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {

using Direction = SwipeHandler::SwipeDirection;

// Decides from a pointer's travel and the time since it went down whether a touch is a swipe, and
// in which direction. Awake turns the distance setting into pixels, OnPointerDown starts a check,
// Update times it, and OnPointerMove tests the travel through Horizontal or Vertical, which return
// nullopt while it is too short. `checking` links these steps: without a pointer down first, moves
// are ignored and the timer stands still.
std::optional<Direction> Horizontal(float x, float d) {
  if (x > d) return Direction::RIGHT;
  if (x <= -d) return Direction::LEFT;
  return std::nullopt;
}

std::optional<Direction> Vertical(float y, float d) {
  if (y >= d) return Direction::UP;
  if (y <= -d) return Direction::DOWN;
  return std::nullopt;
}

}  // namespace

void SwipeHandler::Awake() {
  const engine::Vec2 screen = world().input().screenSize();
  // On a 1920 × 1080 screen 0.1 gives 108 pixels. It is computed once, so a later change of screen
  // size or `swipeDistance` has no effect on it.
  _swipeDistance = swipeDistance * std::min(screen.x, screen.y);
}

void SwipeHandler::Update() {
  // Time advances once per frame, so moves delivered within the same frame are judged by the same
  // time.
  if (checking) swipeTimer += world().time().deltaTime;
}

void SwipeHandler::OnPointerDown(engine::Vec2) {
  checking = true;
  swipeTimer = 0;
}

void SwipeHandler::OnPointerMove(engine::Vec2 position) {
  if (!checking) return;
  // Tested before the distance, so a late move cannot swipe however far it went; a move at exactly
  // swipeTime still counts.
  if (swipeTimer > swipeTime) {
    checking = false;
    return;
  }
  const float d = _swipeDistance;
  std::optional<Direction> found;
  switch (swipeDirection) {
    case SwipeAxis::HORIZONTAL: found = Horizontal(position.x, d); break;
    case SwipeAxis::VERTICAL: found = Vertical(position.y, d); break;
    case SwipeAxis::BOTH:
      // The longer axis alone is tested. With d = 108, (120, -90) gives RIGHT and (60, -110) gives
      // DOWN, while (100, 90) gives nothing yet.
      found = std::fabs(position.x) > std::fabs(position.y) ? Horizontal(position.x, d) : Vertical(position.y, d);
      break;
  }
  // Travel that is still too short leaves `checking` on, so a later move of the same touch can
  // complete the swipe.
  if (found) InvokeSwipe(*found);
}

void SwipeHandler::InvokeSwipe(SwipeDirection direction) {
  // BoundEventT carries enumerations as their integer value.
  onSwipe.InvokeWith(engine::Value::Of(static_cast<int>(direction)));
  checking = false;
  swipeTimer = 0;
}

void RegisterSwipeHandler(engine::TypeRegistry& r) {
  r.Enum<SwipeHandler::SwipeAxis>("SwipeHandler.SwipeAxis");
  r.Enum<SwipeHandler::SwipeDirection>("SwipeHandler.SwipeDirection");
  r.Component<SwipeHandler>("SwipeHandler")
      .Field("swipeDirection", &SwipeHandler::swipeDirection)
      .Field("swipeDistance", &SwipeHandler::swipeDistance)
      .Field("swipeTime", &SwipeHandler::swipeTime)
      .Field("onSwipe", &SwipeHandler::onSwipe)
      .Method("OnPointerDown", &SwipeHandler::OnPointerDown)
      .Method("OnPointerMove", &SwipeHandler::OnPointerMove)
      .Method("InvokeSwipe", &SwipeHandler::InvokeSwipe);
}

}  // namespace quibbo
