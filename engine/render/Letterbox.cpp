// Letterbox: the view of a screen narrower than the narrowest layout.
#include "engine/render/Letterbox.h"

#include <cmath>

namespace engine {

ScreenView LetterboxView(Vec2 screen, float narrowestAspect) {
  if (screen.x <= 0 || screen.y <= 0 || screen.x / screen.y >= narrowestAspect - 1e-4f) return {{0, 0}, screen, true};
  const float height = std::round(screen.x / narrowestAspect);
  return {{0, std::floor((screen.y - height) / 2)}, {screen.x, height}, false};
}

}  // namespace engine
