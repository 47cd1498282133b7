// Pointer-press notices: when a touch begins over a collider, the behaviours on the nearest
// collider's object that implement PointerPressReceiver hear of it. Only the nearest collider
// under the finger is pressed (Physics2D's order); a press on nothing is dropped.
//
// The mouse is not read here: the platform turns the primary button into a touch, so a desktop
// click arrives as a touch like a finger and is never delivered twice.
//
// Delivery happens once per frame, at the world stage of the frame's pointer step
// (engine/input/PointerRouting.h), for the new touches the UI did not take.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;
class Component;
class World;

struct PointerPress {
  int pointerId = 0;
  Vec2 screenPosition;  // pixels, origin bottom left
  Vec2 worldPosition;   // world units, where the press landed
  Collider2D* collider = nullptr;  // the collider pressed; valid during the call only
};

class PointerPressReceiver {
 public:
  virtual ~PointerPressReceiver() = default;
  // A press began over this object's collider. The default calls OnMouseDown().
  virtual void OnPointerPress(const PointerPress& press);
  virtual void OnMouseDown() {}
};

class PointerPressDispatcher {
 public:
  using ScreenToWorld = std::function<Vec2(World&, Vec2 screenPixels)>;
  // How screen pixels become world points. Unset (null): through the world's main camera, or
  // pixels as world units when there is no camera.
  static void SetScreenToWorld(ScreenToWorld convert);
  static Vec2 ToWorld(World& world, Vec2 screen);

  // Delivers a press for each of `began` (touches that began) to the nearest collider under it.
  // `receivers` is the caller's scratch list, kept between calls so a press allocates nothing.
  static void Dispatch(World& world, const std::vector<Touch>& began, std::vector<Ref<Component>>& receivers);
};

}  // namespace engine
