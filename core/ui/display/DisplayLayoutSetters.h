// DisplayLayoutSetters: the layout setters that the screen-shape behaviours (OnRatio, OnIPhoneX)
// offer to their bound events. Each acts on its own object and does nothing when the component
// it needs (the layout rectangle, the layout group) is absent.
#pragma once

#include "engine/object/Component.h"

namespace engine {
class LayoutGroup;
class RectTransform;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class DisplayLayoutSetters : public engine::Behaviour {
 public:
  // One axis of the rectangle's size, canvas units, with the anchors as they are.
  void SetHeight(float value);
  void SetWidth(float value);
  // One side of the layout group's padding; the other three are kept.
  void SetPaddingLeft(int value);
  void SetPaddingRight(int value);
  void SetPaddingTop(int value);
  void SetPaddingBottom(int value);
  // One axis of the rectangle's anchored position.
  void AnchoredPositionX(float value);
  void AnchoredPositionY(float value);

 private:
  engine::RectTransform* rect() const;
  engine::LayoutGroup* layoutGroup() const;
};

void RegisterDisplayLayoutSetters(engine::TypeRegistry& registry);

}  // namespace quibbo
