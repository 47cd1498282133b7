// Haptics: the device's vibration, played as one of a few named patterns. Desktops have no
// vibration motor, so their haptics do nothing.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace engine {

enum class HapticPattern : std::int32_t {
  Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None
};

template <>
struct EnumNames<HapticPattern> {
  static constexpr std::pair<const char*, HapticPattern> values[] = {
      {"Selection", HapticPattern::Selection},     {"Success", HapticPattern::Success},
      {"Warning", HapticPattern::Warning},         {"Failure", HapticPattern::Failure},
      {"LightImpact", HapticPattern::LightImpact}, {"MediumImpact", HapticPattern::MediumImpact},
      {"HeavyImpact", HapticPattern::HeavyImpact}, {"None", HapticPattern::None}};
};

// The kind the event log writes: "selection", "success", "warning", "failure", "light",
// "medium", "heavy", "none".
const char* HapticKind(HapticPattern pattern);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // `fallbackToVibrate`: where the device cannot play the pattern, buzz plainly instead.
  virtual void Play(HapticPattern pattern, bool fallbackToVibrate) = 0;
};

class DesktopHaptics final : public Haptics {
 public:
  void Play(HapticPattern, bool) override {}
};

}  // namespace engine
