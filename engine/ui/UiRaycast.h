// Pointer hit tests against the UI: which graphic is under a screen point, top-most first.
//
// A graphic takes the pointer when it is a raycast target, enabled, on an active object, not
// below a group that lets the pointer through (blocksRaycasts false), not scaled to nothing, and
// the point lies in its rectangle (and, for images, passes the graphic's own test). Canvases are
// asked from the top of the drawing order down, and within a canvas the later-drawn graphic
// first. A hit under a non-interactable group still counts: it stops the pointer, and the
// routing delivers nothing to it.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class UiGraphic;
class World;

struct RaycastResult {
  Ref<GameObject> gameObject;   // the object of the graphic that was hit
  Ref<UiGraphic> graphic;
  bool interactable = false;    // every group above it is interactable
  Vec2 screenPosition;          // pixels
  Vec3 worldPosition;           // the point in the canvas's world space
  explicit operator bool() const { return static_cast<bool>(gameObject); }
};

// Every graphic under `screen`, top-most first.
void RaycastAllUi(World& world, Vec2 screen, std::vector<RaycastResult>& out);
// The top-most graphic under `screen`, or an empty result.
RaycastResult RaycastUi(World& world, Vec2 screen);

// Whether the pointer (a touch's finger id; −1 for the mouse, which is also the id of the touch
// the platform makes from the mouse) is over a UI graphic that takes the pointer, where it is
// now. World hit tests ask this so a press on a button does not also tap the scenery beneath
// it. False for a finger that is not on the screen; the mouse is asked where it is, pressed or
// not.
bool IsPointerOverUI(World& world, int pointerId);
// The same for a screen point in pixels.
bool IsPointOverUI(World& world, Vec2 screen);

}  // namespace engine
