// Slider: a value between minValue and maxValue set by pressing or dragging along its track.
//
// The track is the parent rectangle of handleRect (or, without a handle, of fillRect): a press
// anywhere on the slider puts the value under the finger and dragging follows it; a press on
// the handle itself keeps the handle where the finger holds it. The fill rectangle spans from
// the track's start to the value, the handle sits at the value (both by their anchors along the
// slider's axis, full size across it). wholeNumbers rounds every value. onValueChanged is
// invoked with the new value whenever it changes; the value a scene file gives is clamped
// without notifying.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/registry/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  BoundEventT<float> onValueChanged;

  void OnEnable() override;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  // 0..1 from minValue to maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  friend void RegisterSlider(TypeRegistry& r);
  float ClampValue(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  RectTransform* Track() const;
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  int axis() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0; }

  float minValue_ = 0, maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Vec2 grabOffset_{};  // where the handle was held, in its own space
};

void RegisterSlider(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Slider::Direction> {
  static constexpr std::pair<const char*, engine::Slider::Direction> values[] = {
      {"LeftToRight", engine::Slider::Direction::LeftToRight},
      {"RightToLeft", engine::Slider::Direction::RightToLeft},
      {"BottomToTop", engine::Slider::Direction::BottomToTop},
      {"TopToBottom", engine::Slider::Direction::TopToBottom}};
};
