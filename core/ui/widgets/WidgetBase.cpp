// WidgetBase: the widget's tweens and group, and the operations on them.
#include "core/ui/widgets/WidgetBase.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/ScaleTween.h"
#include "core/ui/screens/MenuScreen.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

// Looks up the widget's tweens and UI parts once, then drives them. Awake and any earlier caller
// both go through Initialize, which runs OnInitialized a single time to fill the handles that the
// other methods use. Fades, moves and scales write their settings into a tween and start it, and
// do nothing while its handle is empty. The pure virtual destructor still needs this body, because
// derived destructors call it.
WidgetBase::~WidgetBase() = default;

bool WidgetBase::isShown() const {
  const engine::CanvasGroup* g = canvasGroup.Get();
  return g && g->alpha > 0;
}

void WidgetBase::Awake() { Initialize(); }

void WidgetBase::Initialize() {
  if (initialized) return;
  // Set before the work, so a nested call, say from an override of OnInitialized, returns at once
  // instead of starting over.
  initialized = true;
  RoutinesBase::Awake();
  OnInitialized();
}

void WidgetBase::OnInitialized() {
  engine::GameObject& g = gameObject();
  alphaTween = g.GetComponent<AlphaTween>();
  positionTween = g.GetComponent<PositionTween>();
  scaleTween = g.GetComponent<ScaleTween>();
  if (AlphaTween* t = alphaTween.Get()) t->Initialize();
  if (PositionTween* t = positionTween.Get()) t->Initialize();
  if (ScaleTween* t = scaleTween.Get()) t->Initialize();
  // The cast gives null when the object's transform is not a layout rectangle; CurrentPosition
  // then falls back to the local position.
  rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  layoutElement = g.GetComponent<engine::LayoutElement>();
  canvasGroup = g.GetComponent<engine::CanvasGroup>();
  menuScreen = g.GetComponentInParent<MenuScreen>(true);
}

void WidgetBase::SetVisibility(float value) {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = value;
}

void WidgetBase::Show(float time) {
  if (AlphaTween* t = alphaTween.Get()) {
    // Only the duration is set here; the alpha to reach stays whatever the tween already holds.
    t->playbackTime = time;
    t->PlayForward(true);
  }
}

void WidgetBase::Hide(float time) {
  if (AlphaTween* t = alphaTween.Get()) {
    t->playbackTime = time;
    t->PlayBackward(true);
  }
}

engine::Vec3 WidgetBase::CurrentPosition() const {
  if (const engine::RectTransform* r = rectTransform.Get()) return {r->anchoredPosition(), 0};
  return transform().localPosition();
}

void WidgetBase::MoveTo(engine::Vec3 to, float time) { MoveTo(CurrentPosition(), to, time); }

void WidgetBase::MoveTo(engine::Vec3 from, engine::Vec3 to, float time) {
  PositionTween* t = positionTween.Get();
  if (!t) return;
  t->from = from;
  t->to = to;
  t->playbackTime = time;
  t->PlayForward(true);
}

void WidgetBase::MoveRelative(engine::Vec3 to, float time) {
  const PositionTween* t = positionTween.Get();
  if (!t) return;
  // The base is the end stored in the tween. With that end at x = 10, the widget passing x = 4 and
  // a push of 5, it moves from 4 to 15, not to 9.
  MoveTo(CurrentPosition(), t->to + to, time);
}

void WidgetBase::ScaleTo(engine::Vec3 to, float time) { ScaleTo(transform().localScale(), to, time); }

void WidgetBase::ScaleTo(engine::Vec3 from, engine::Vec3 to, float time) {
  ScaleTween* t = scaleTween.Get();
  if (!t) return;
  t->from = from;
  t->to = to;
  t->playbackTime = time;
  t->PlayForward(true);
}

void WidgetBase::SetInteractable(bool state) {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->interactable = state;
}

void WidgetBase::BlockRaycast(bool state) {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = state;
}

void WidgetBase::SetActive(bool state) { gameObject().SetActive(state); }

void RegisterWidgetBase(engine::TypeRegistry& r) {
  r.Component<WidgetBase, RoutinesBase>("WidgetBase")
      .Method("SetVisibility", &WidgetBase::SetVisibility)
      .Method("Show", &WidgetBase::Show)
      .Method("Hide", &WidgetBase::Hide)
      .Method("SetInteractable", &WidgetBase::SetInteractable)
      .Method("BlockRaycast", &WidgetBase::BlockRaycast)
      .Method("SetActive", &WidgetBase::SetActive);
}

}  // namespace quibbo
