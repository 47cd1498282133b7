// Haptic pattern names.
#include "engine/platform/Haptics.h"

namespace engine {

// Maps each pattern to a string literal, so the result stays valid for the whole run and is not
// freed.
const char* HapticKind(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "selection";
    case HapticPattern::Success: return "success";
    case HapticPattern::Warning: return "warning";
    case HapticPattern::Failure: return "failure";
    case HapticPattern::LightImpact: return "light";
    case HapticPattern::MediumImpact: return "medium";
    case HapticPattern::HeavyImpact: return "heavy";
    case HapticPattern::None: break;
  }
  // None lands here, and so would an integer cast to no listed pattern.
  return "none";
}

}  // namespace engine
