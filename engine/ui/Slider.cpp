// Slider: value, visuals and dragging.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/registry/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Keeps a value within a range, shows it through the anchors of a fill and a handle, and changes
// it from presses and drags along their parent, the track. Pointer positions become a fraction of
// the track, then a value that is clamped, stored, drawn and announced. Enabling clamps the stored
// value without a callback, since the registered fields are written past the setters.
void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  // The bounds may be given in either order.
  const float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
  float c = Clamp(v, lo, hi);
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::Set(float v, bool sendCallback) {
  const float next = ClampValue(v);
  if (next == value_) {
    // The value can stay while the range changes: 5 in 0..10 sits at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
    return;
  }
  value_ = next;
  // Value and visuals are updated before the callback, so listeners find the slider already in its
  // new state.
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: 8 between min 10 and max 0 gives -2
  // / -10 = 0.2.
  if (Approximately(minValue_, maxValue_)) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minValue_, maxValue_, Clamp01(v))); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // The fill spans from the starting end to the value; at n = 0.25 it covers 0..0.25, or 0.75..1
    // when reversed. Across the axis it stays stretched.
    if (reverse()) (a ? lo.y : lo.x) = 1 - n;
    else (a ? hi.y : hi.x) = n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the axis, so the handle moves without being stretched.
    const float at = reverse() ? 1 - n : n;
    (a ? lo.y : lo.x) = at;
    (a ? hi.y : hi.x) = at;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

RectTransform* Slider::Track() const {
  const RectTransform* child = handleRect ? handleRect.Get() : fillRect.Get();
  return child ? dynamic_cast<RectTransform*>(child->parent()) : nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* track = Track();
  if (!track) return;
  const Rect r = track->rect();
  const float length = axis() ? r.height : r.width;
  if (length <= 0) return;
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*track, e.position, local)) return;
  // On a track 200 long, a pointer 60 from the start with a grab offset of 10 gives 50 / 200 =
  // 0.25, or 0.75 reversed.
  const Vec2 fromStart = local - r.min() - grabOffset_;
  const float t = Clamp01((axis() ? fromStart.y : fromStart.x) / length);
  SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // An offset left from an earlier press would shift this one.
  grabOffset_ = {};
  if (RectTransform* handle = handleRect.Get(); handle && RectangleContainsScreenPoint(*handle, e.position)) {
    Vec2 local;
    // Grabbing the handle off its centre keeps that distance, so the value does not jump; a press
    // elsewhere moves it to the pointer.
    if (ScreenPointToLocalPointInRectangle(*handle, e.position, local)) grabOffset_ = local - handle->rect().center();
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  // Asked on each drag, as the control may be switched off mid-press.
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void RegisterSlider(TypeRegistry& r) {
  r.Enum<Slider::Direction>("Slider.Direction");
  r.Component<Slider, Selectable>("Slider")
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue)
      .Method("SetMinValue", &Slider::SetMinValue)
      .Method("SetMaxValue", &Slider::SetMaxValue);
}

}  // namespace engine
