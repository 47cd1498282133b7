// TweenTargets: the faces of the UI components that tweens drive — a layout rectangle's anchored
// position and size, a UI group's alpha, an image's fill amount. The engine's UI components
// implement them (the faces are the engine's to own: this header moves to the engine's UI with
// them); tweens find a face on an object by the face alone, so whatever implements one is driven.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// A UI layout rectangle: anchored position and size in canvas pixels.
class UiRectTarget {
 public:
  virtual ~UiRectTarget() = default;
  virtual Vec2 anchoredPosition() const = 0;
  virtual void SetAnchoredPosition(Vec2 position) = 0;
  virtual Vec2 size() const = 0;
  virtual void SetSize(Vec2 size) = 0;
};

// A UI group: one alpha over a whole UI subtree, 0..1.
class UiGroupAlphaTarget {
 public:
  virtual ~UiGroupAlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// A UI image's fill amount, 0..1.
class FillAmountTarget {
 public:
  virtual ~FillAmountTarget() = default;
  virtual float GetFillAmount() const = 0;
  virtual void SetFillAmount(float amount) = 0;
};

// A found face, held as a handle to the component that has it: empty once that is destroyed.
template <class Face>
class TargetRef {
 public:
  TargetRef() = default;
  Face* Get() const { return owner_ ? face_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  Face* operator->() const { return Get(); }

  // The first live component of `object` that has the face (its transform included).
  static TargetRef Find(const GameObject& object) {
    TargetRef r;
    for (const auto& c : object.components()) {
      if (c->IsDestroyRequested()) continue;
      if (Face* f = dynamic_cast<Face*>(c.get())) {
        r.owner_ = Ref<Component>(c.get());
        r.face_ = f;
        break;
      }
    }
    return r;
  }

 private:
  Ref<Component> owner_;
  Face* face_ = nullptr;
};

}  // namespace engine
