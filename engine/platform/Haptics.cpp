// Haptic pattern names.
#include "engine/platform/Haptics.h"

namespace engine {

const char* HapticPatternName(HapticPattern pattern) {
  for (const auto& [name, value] : EnumNames<HapticPattern>::values)
    if (value == pattern) return name;
  return "None";
}

}  // namespace engine
