// SwipeHandler: turns a touch zone's down and move positions into one swipe per touch. Fed by
// scene bindings from a TouchZone with relative drag positions, in screen pixels.
//
// OnPointerMove(travel), with d = _swipeDistance (pixels):
//
// | swipeDirection | detected                                                          |
// |----------------|-------------------------------------------------------------------|
// | HORIZONTAL     | x > d RIGHT; x <= -d LEFT                                          |
// | VERTICAL       | y >= d UP; y <= -d DOWN                                            |
// | BOTH           | |x| > |y|: the horizontal rule; otherwise (ties too) the vertical  |
//
// Nothing is detected once swipeTimer has passed swipeTime: a slow touch never swipes, however
// far it goes afterwards. A detected swipe ends checking until the next pointer down.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class SwipeHandler : public engine::Behaviour {
 public:
  enum class SwipeAxis : std::int32_t { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };
  enum class SwipeDirection : std::int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

  SwipeAxis swipeDirection = SwipeAxis::HORIZONTAL;
  float swipeDistance = 0.1f;  // minimum travel, as a fraction of the screen's shorter side
  float swipeTime = 0.2f;      // seconds within which the travel must happen
  engine::BoundEventT<SwipeDirection> onSwipe;
  float swipeTimer = 0;        // seconds since the pointer went down
  bool checking = false;
  float _swipeDistance = 0;    // pixels

  void Awake() override;
  void Update() override;

  void OnPointerDown(engine::Vec2 position);
  // `position`: the travel since the pointer went down, pixels.
  void OnPointerMove(engine::Vec2 position);
  void InvokeSwipe(SwipeDirection direction);
};

void RegisterSwipeHandler(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::SwipeHandler::SwipeAxis> {
  using E = quibbo::SwipeHandler::SwipeAxis;
  static constexpr std::pair<const char*, E> values[] = {
      {"HORIZONTAL", E::HORIZONTAL}, {"VERTICAL", E::VERTICAL}, {"BOTH", E::BOTH}};
};

template <>
struct engine::EnumNames<quibbo::SwipeHandler::SwipeDirection> {
  using E = quibbo::SwipeHandler::SwipeDirection;
  static constexpr std::pair<const char*, E> values[] = {
      {"LEFT", E::LEFT}, {"RIGHT", E::RIGHT}, {"UP", E::UP}, {"DOWN", E::DOWN}};
};
