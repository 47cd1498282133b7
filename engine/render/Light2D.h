// Light2D: the global light of the world. Every enabled light on an active object multiplies
// the colour of everything the cameras draw by color × intensity (intensity 1 and white leave
// the world as authored, 0 makes it black; above 1 lifts tinted colours, never past the
// picture's own). UI is not lit.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;
class World;

class Light2D : public Component {
 public:
  float intensity = 1;
  Color color = Color::White();

  // The product of color × intensity of every enabled light of `world` (white when none).
  static Color GlobalOf(const World& world);
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterLight2D(TypeRegistry& r);

}  // namespace engine
