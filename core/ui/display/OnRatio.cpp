// The screen-shape classifier.
#include "core/ui/display/OnRatio.h"

#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace quibbo {

// Sorts the main camera's aspect into a screen class and fires an event when that class changes.
// Awake and Update both go through CheckOrientation, which asks Classify for the class, compares
// it with previousRatio and leaves OnRationChanged to pick the event. Classify is a pure function
// of its arguments.
OnRatio::DisplayRatioOption OnRatio::Classify(ScreenOrientation orientation, float a, DisplayRatioOption current) {
  switch (orientation) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown:
      // The portrait bounds are used without the threshold: 3:4 (0.75) gives IPAD, 9:16 (0.5625)
      // gives IPHONE.
      if (a > 0.7f) return DisplayRatioOption::IPAD;
      if (a > 0.5f) return DisplayRatioOption::IPHONE;
      return DisplayRatioOption::IPHONEX;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight:
      // Tests run from the widest shape down, so each needs only its lower bound and their order
      // matters. An aspect of 2.0 fails 2.15, passes 1.76 and gives IPHONE.
      if (a > iphonexRatio - ratioThreshold) return DisplayRatioOption::IPHONEX;
      if (a > iphoneRatio - ratioThreshold) return DisplayRatioOption::IPHONE;
      if (a > ipadRatio - ratioThreshold) return DisplayRatioOption::IPAD;
      return current;
  }
  return current;
}

void OnRatio::Awake() {
  if (enabled()) CheckOrientation();
}

void OnRatio::Update() { CheckOrientation(); }

void OnRatio::CheckOrientation() {
  const engine::Camera* camera = engine::Camera::MainOf(world());
  // With no main camera the class stays as it was, and the next Update tries again.
  if (!camera) return;
  ratio = Classify(orientation, camera->aspect(), ratio);
  if (ratio != previousRatio) {
    // While the event runs, ratio holds the new class and previousRatio still the old one.
    OnRationChanged(ratio);
    previousRatio = ratio;
  }
}

void OnRatio::OnRationChanged(DisplayRatioOption option) {
  switch (option) {
    case DisplayRatioOption::IPHONE: onIphone.Invoke(); break;
    case DisplayRatioOption::IPHONEX: onIphoneX.Invoke(); break;
    case DisplayRatioOption::IPAD: onIpad.Invoke(); break;
    case DisplayRatioOption::NONE: break;
  }
}

void RegisterOnRatio(engine::TypeRegistry& r) {
  r.Enum<ScreenOrientation>("ScreenOrientation");
  r.Enum<OnRatio::DisplayRatioOption>("DisplayRatioOption");
  r.Component<OnRatio, DisplayLayoutSetters>("OnRatio")
      .Field("orientation", &OnRatio::orientation)
      .Field("onIphone", &OnRatio::onIphone)
      .Field("onIphoneX", &OnRatio::onIphoneX)
      .Field("onIpad", &OnRatio::onIpad)
      .Field("ratio", &OnRatio::ratio)
      .Field("previousRatio", &OnRatio::previousRatio)
      .Method("CheckOrientation", &OnRatio::CheckOrientation)
      .Method("OnRationChanged", &OnRatio::OnRationChanged);
}

}  // namespace quibbo
