// SliderExtended: the value as text, and bounds set together with the value.
#include <gtest/gtest.h>

#include "core/ui/controls/SliderExtended.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

TEST(SliderExtended, ReportsItsValueAsTextAndSetsBoundsFirst) {
  test::ScreenTestWorld s;
  s.Build(R"({ "objects": [ { "name": "Slider", "components": [ { "type": "Image" },
                 { "type": "SliderExtended", "format": "{0:0}%" } ] } ] })");
  auto* slider = s.Get<quibbo::SliderExtended>("Slider");
  std::vector<std::string> heard;
  slider->onValueChangeString.AddListener([&](std::string v) { heard.push_back(v); });

  slider->SetMinMaxValue(0, 100, 40);  // int form
  slider->SetMaxValue(30.f, 35.f);     // the value is clamped into the new bound
  slider->format = "{0}";
  slider->SetMinMaxValue(0.f, 1.f, 0.25f);
  // The new maximum of 1 clamps the 30 on its way, and the slider says so, before the value.
  EXPECT_EQ(heard, (std::vector<std::string>{"40%", "30%", "1", "0.25"}));
  EXPECT_FLOAT_EQ(slider->maxValue(), 1);
}

}  // namespace
