// CanvasScaler: how big a canvas unit is on this screen. With a reference resolution the canvas
// is laid out once for that size and scaled to the real screen:
//
//   MatchWidthOrHeight  scale = 2 ^ lerp(log2(screen w / ref w), log2(screen h / ref h), match)
//   Expand              scale = min(screen w / ref w, screen h / ref h)  (all of the reference shows)
//   Shrink              scale = max(screen w / ref w, screen h / ref h)  (the reference fills it)
//
// The logarithmic blend keeps a match of 0.5 fair: a screen twice as wide and half as high
// scales by 1, not by 1.25. The game's canvases use 1920 × 1080 and match 1 (height): a taller
// phone gains canvas width, a tablet loses it.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;                     // ConstantPixelSize: screen pixels per canvas unit
  Vec2 referenceResolution{1920, 1080};      // canvas units
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;              // 0 = match width, 1 = match height
  float referencePixelsPerUnit = 100;        // sprite pixels per canvas unit at native size

  // Screen pixels per canvas unit on a screen of `screenPixels`.
  float ScaleFactorFor(Vec2 screenPixels) const;
};

void RegisterCanvasScaler(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::CanvasScaler::ScaleMode> {
  static constexpr std::pair<const char*, engine::CanvasScaler::ScaleMode> values[] = {
      {"ConstantPixelSize", engine::CanvasScaler::ScaleMode::ConstantPixelSize},
      {"ScaleWithScreenSize", engine::CanvasScaler::ScaleMode::ScaleWithScreenSize}};
};
template <>
struct engine::EnumNames<engine::CanvasScaler::ScreenMatchMode> {
  static constexpr std::pair<const char*, engine::CanvasScaler::ScreenMatchMode> values[] = {
      {"MatchWidthOrHeight", engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
      {"Expand", engine::CanvasScaler::ScreenMatchMode::Expand},
      {"Shrink", engine::CanvasScaler::ScreenMatchMode::Shrink}};
};
