// Light2D: the enabled lights and their product; registration.
#include "engine/render/Light2D.h"

#include <algorithm>
#include <vector>

#include "engine/registry/TypeRegistry.h"

namespace engine {
namespace {
// One list serves all worlds, so GlobalOf picks by world. It holds bare pointers: a light has to
// pass through OnDisable before it is destroyed.
std::vector<Light2D*>& EnabledLights() {
  static std::vector<Light2D*> lights;
  return lights;
}
}  // namespace

void Light2D::OnEnable() { EnabledLights().push_back(this); }
void Light2D::OnDisable() {
  auto& v = EnabledLights();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Color Light2D::GlobalOf(const World& world) {
  Color c = Color::White();
  for (const Light2D* l : EnabledLights())
    if (&l->world() == &world) {
      // Negative intensity counts as 0. White lights of 0.5 and 0.8 multiply to 0.4; with no light
      // the result stays white.
      const float i = std::max(0.f, l->intensity);
      c = c * Color{l->color.r * i, l->color.g * i, l->color.b * i, 1};
    }
  return c;
}

void RegisterLight2D(TypeRegistry& r) {
  r.Component<Light2D>("Light2D").Field("intensity", &Light2D::intensity).Field("color", &Light2D::color);
}

}  // namespace engine
