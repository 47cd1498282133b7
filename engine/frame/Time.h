// Time: what the frame loop tells everyone about time. Seconds throughout.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame longer than this (a stall, a debugger) counts as this long, so a hitch never
  // makes the game jump or run a burst of fixed steps.
  static constexpr float kMaximumDeltaTime = 1.f / 3.f;

  float deltaTime = 0;          // scaled duration of this frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0;  // real duration of this frame
  double time = 0;              // scaled seconds since start, at the beginning of this frame
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // scaled seconds of the fixed steps taken so far
  float timeScale = 1;
  float fixedDeltaTime = kFixedDeltaTime;
  std::uint64_t frameCount = 0; // frames begun so far; the first frame is 1
  bool inFixedStep = false;
};

}  // namespace engine
