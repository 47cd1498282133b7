// Ray: a half-line in world space, such as the camera's ray through a screen point.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // need not be normalised; distances are in its units
  Vec3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
