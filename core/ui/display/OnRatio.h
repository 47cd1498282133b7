// OnRatio: classifies the screen's shape as tall phone, phone or tablet from the main camera's
// aspect (width ÷ height) and fires the bound event of the class — once at start, and again
// only when the class changes (a resized window). The layout setters are there for those
// events to call.
//
// Classification, with the configured orientation (not the device's):
//
// | orientation      | aspect a                 | class                     |
// |------------------|--------------------------|---------------------------|
// | portrait (1, 2)  | a > 0.7                  | IPAD                      |
// |                  | 0.5 < a <= 0.7           | IPHONE                    |
// |                  | a <= 0.5                 | IPHONEX                   |
// | landscape (3, 4) | a > 2.16 − 0.01          | IPHONEX                   |
// |                  | 1.77 − 0.01 < a <= 2.15  | IPHONE                    |
// |                  | 1.33 − 0.01 < a <= 1.76  | IPAD                      |
// |                  | a <= 1.32                | unchanged (NONE at first) |
// | anything else    |                          | unchanged                 |
#pragma once

#include <cstdint>

#include "core/ui/display/DisplayLayoutSetters.h"
#include "engine/base/EnumNames.h"
#include "engine/registry/BoundEvent.h"

namespace quibbo {

enum class ScreenOrientation : std::int32_t {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
};

class OnRatio : public DisplayLayoutSetters {
 public:
  enum class DisplayRatioOption : std::int32_t { NONE = 0, IPHONE = 1, IPHONEX = 2, IPAD = 3 };

  // Reference shapes, width ÷ height in landscape; each test subtracts the threshold.
  static constexpr float iphonexRatio = 2.16f;
  static constexpr float iphoneRatio = 1.77f;
  static constexpr float ipadRatio = 1.33f;
  static constexpr float ratioThreshold = 0.01f;

  ScreenOrientation orientation = ScreenOrientation::LandscapeRight;
  engine::BoundEvent onIphone;
  engine::BoundEvent onIphoneX;
  engine::BoundEvent onIpad;
  DisplayRatioOption ratio = DisplayRatioOption::NONE;
  DisplayRatioOption previousRatio = DisplayRatioOption::NONE;

  // The table above: the class of `aspect`, or `current` where the table keeps it.
  static DisplayRatioOption Classify(ScreenOrientation orientation, float aspect, DisplayRatioOption current);

  void Awake() override;
  void Update() override;

  // Classifies the main camera's aspect; a change of class fires its event.
  void CheckOrientation();
  void OnRationChanged(DisplayRatioOption option);
};

void RegisterOnRatio(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::OnRatio::DisplayRatioOption> {
  using E = quibbo::OnRatio::DisplayRatioOption;
  static constexpr std::pair<const char*, E> values[] = {
      {"NONE", E::NONE}, {"IPHONE", E::IPHONE}, {"IPHONEX", E::IPHONEX}, {"IPAD", E::IPAD}};
};

template <>
struct engine::EnumNames<quibbo::ScreenOrientation> {
  using E = quibbo::ScreenOrientation;
  static constexpr std::pair<const char*, E> values[] = {{"Portrait", E::Portrait},
                                                         {"PortraitUpsideDown", E::PortraitUpsideDown},
                                                         {"LandscapeLeft", E::LandscapeLeft},
                                                         {"LandscapeRight", E::LandscapeRight}};
};
