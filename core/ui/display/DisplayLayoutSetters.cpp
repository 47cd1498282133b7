// The layout setters shared by the screen-shape behaviours.
#include "core/ui/display/DisplayLayoutSetters.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

// Gives bound events one-argument setters for the size, padding and anchored position of the
// object they sit on. The two private lookups fetch the target component anew on each call, so
// nothing is cached and a component added later is found. Each setter tests the lookup for null
// before it writes. The registration exposes the setters by name, so scene data can call them.
engine::RectTransform* DisplayLayoutSetters::rect() const {
  return dynamic_cast<engine::RectTransform*>(&transform());
}

// Returns null when the object itself has no layout group, which the padding setters take as
// nothing to do.
engine::LayoutGroup* DisplayLayoutSetters::layoutGroup() const {
  return gameObject().GetComponent<engine::LayoutGroup>();
}

void DisplayLayoutSetters::SetHeight(float value) {
  if (auto* r = rect()) r->SetSizeWithCurrentAnchors(engine::Axis::Vertical, value);
}

void DisplayLayoutSetters::SetWidth(float value) {
  if (auto* r = rect()) r->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, value);
}

// Writes straight into the group's padding, and asks for no layout pass itself.
void DisplayLayoutSetters::SetPaddingLeft(int value) {
  if (auto* g = layoutGroup()) g->padding.left = value;
}

void DisplayLayoutSetters::SetPaddingRight(int value) {
  if (auto* g = layoutGroup()) g->padding.right = value;
}

void DisplayLayoutSetters::SetPaddingTop(int value) {
  if (auto* g = layoutGroup()) g->padding.top = value;
}

void DisplayLayoutSetters::SetPaddingBottom(int value) {
  if (auto* g = layoutGroup()) g->padding.bottom = value;
}

// The position is set as a pair, so the current y is read back and passed along; AnchoredPositionY
// does the same with x.
void DisplayLayoutSetters::AnchoredPositionX(float value) {
  if (auto* r = rect()) r->SetAnchoredPosition({value, r->anchoredPosition().y});
}

void DisplayLayoutSetters::AnchoredPositionY(float value) {
  if (auto* r = rect()) r->SetAnchoredPosition({r->anchoredPosition().x, value});
}

void RegisterDisplayLayoutSetters(engine::TypeRegistry& r) {
  // The strings are the names the methods are registered under, so renaming a C++ method must
  // leave its string alone if existing bindings are to resolve.
  r.Component<DisplayLayoutSetters>("DisplayLayoutSetters")
      .Method("SetHeight", &DisplayLayoutSetters::SetHeight)
      .Method("SetWidth", &DisplayLayoutSetters::SetWidth)
      .Method("SetPaddingLeft", &DisplayLayoutSetters::SetPaddingLeft)
      .Method("SetPaddingRight", &DisplayLayoutSetters::SetPaddingRight)
      .Method("SetPaddingTop", &DisplayLayoutSetters::SetPaddingTop)
      .Method("SetPaddingBottom", &DisplayLayoutSetters::SetPaddingBottom)
      .Method("AnchoredPositionX", &DisplayLayoutSetters::AnchoredPositionX)
      .Method("AnchoredPositionY", &DisplayLayoutSetters::AnchoredPositionY);
}

}  // namespace quibbo
