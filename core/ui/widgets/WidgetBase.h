// WidgetBase: the base of the small UI elements that animate themselves inside screens (picker
// tiles, the tracing stars, palette buttons, toasts). It finds its own fade, move and scale
// tweens and its UI group once — at creation, or earlier when a caller initialises it first —
// and offers show, hide, move and scale with a duration in seconds.
//
// Moves are in the widget's own position: the anchored position of its layout rectangle when it
// has one (x, y, 0), else its local position. MoveRelative adds to the end point of the last
// move, not to where the widget is, so a second push during a running move still ends at the
// sum of both pushes.
#pragma once

#include "core/routines/RoutinesBase.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class MenuScreen;
class PositionTween;
class ScaleTween;

class WidgetBase : public RoutinesBase {
 public:
  ~WidgetBase() override = 0;  // abstract: only its kinds are made

  bool initialized = false;
  engine::Ref<MenuScreen> menuScreen;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<ScaleTween> scaleTween;
  engine::Ref<PositionTween> positionTween;
  engine::Ref<AlphaTween> alphaTween;

  // The widget has a UI group and its alpha is above 0.
  bool isShown() const;

  // The creation step: Initialize().
  void Awake() override;

  virtual void SetVisibility(float value);
  virtual void Hide(float time);
  virtual void Show(float time);
  virtual void MoveTo(engine::Vec3 to, float time);
  virtual void MoveTo(engine::Vec3 from, engine::Vec3 to, float time);
  virtual void MoveRelative(engine::Vec3 to, float time);
  virtual void ScaleTo(engine::Vec3 to, float time);
  virtual void ScaleTo(engine::Vec3 from, engine::Vec3 to, float time);
  virtual void SetInteractable(bool state);
  virtual void BlockRaycast(bool state);
  virtual void SetActive(bool state);
  // Once only: the routine table, then OnInitialized().
  virtual void Initialize();
  virtual void OnInitialized();

  engine::Vec3 CurrentPosition() const;
};

void RegisterWidgetBase(engine::TypeRegistry& registry);

}  // namespace quibbo
