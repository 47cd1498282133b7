// The speech bubble.
#include "games/feeding/DialoguePopupController.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/ScaleTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingAppMonsterController.h"

namespace quibbo {

namespace {
// Keeps one copy of a food per id and moves the wanted one between the bubble and its pivot.
// AssignItem puts the old copy away, finds or makes the new one through CopyOf, strips it of
// shadow and collider, and opens the bubble. Show and Hide are guarded by `opened`, so a repeated
// call does not restart the fade, and both fetch the tween through Initialize.
constexpr float kAboveMonster = 1;  // world units
}

void DialoguePopupController::Initialize() {
  if (initialized) return;
  initialized = true;
  alphaTween = gameObject().GetComponent<AlphaTween>();
}

void DialoguePopupController::Stock(const std::vector<engine::Ref<FruitController>>& foods) {
  for (const auto& food : foods)
    if (food) CopyOf(*food);
}

FruitController* DialoguePopupController::CopyOf(const FruitController& food) {
  // A linear search by id; a reference whose copy is gone is skipped, so that food is copied
  // afresh.
  for (const auto& copy : copies)
    if (copy && copy->id == food.id) return copy.Get();
  FruitController* copy = world().Instantiate(food, &transform());
  if (!copy) return nullptr;
  // Switched off before it is stored, so stocking a food does not display it.
  copy->gameObject().SetActive(false);
  copies.push_back(copy);
  return copy;
}

void DialoguePopupController::AssignItem(FruitController* item) {
  // Put away at once, so the bubble never draws two foods.
  if (FruitController* old = assignedItem.Get()) {
    old->gameObject().SetActive(false);
    old->transform().SetParent(&transform(), false);
  }
  // Cleared before the tests below: a null item empties the bubble but leaves it open or closed as
  // it was.
  assignedItem = {};
  if (!item) return;
  // Asking for the food already shown returns the copy just put away, which is then switched on
  // again.
  FruitController* copy = CopyOf(*item);
  if (!copy) return;
  engine::GameObject* pivot = itemPivotPoint.Get();
  copy->transform().SetParent(pivot ? &pivot->transform() : &transform(), false);
  copy->gameObject().SetActive(true);
  copy->transform().SetLocalPosition({});
  // The food may be in a child's hand, grown: the bubble shows it at its table size.
  if (ScaleTween* s = copy->scaleTween.Get()) copy->transform().SetLocalScale(s->from);
  copy->SetShadow(false);
  if (engine::Collider2D* c = copy->collider()) c->SetEnabled(false);
  assignedItem = copy;
  // Called last, so the copy is in place before DoParse collects the graphics to fade.
  Show();
}

void DialoguePopupController::AssignMonster(MatchingAppMonsterController* monster) {
  if (!monster) return;
  const engine::Vec3 m = monster->transform().position();
  transform().SetPosition({m.x, m.y + kAboveMonster, transform().position().z});
}

DialoguePopupController* DialoguePopupController::Show() {
  if (opened) return this;
  Initialize();
  if (AlphaTween* t = alphaTween.Get()) {
    t->DoParse();
    t->PlayForward(true);
  }
  // Set when the fade starts, not when it ends, and also when there is no tween.
  opened = true;
  return this;
}

DialoguePopupController* DialoguePopupController::Hide() {
  if (!opened) return this;
  Initialize();
  if (AlphaTween* t = alphaTween.Get()) {
    t->DoParse();
    t->PlayBackward(true);
  }
  opened = false;
  return this;
}

void RegisterDialoguePopupController(engine::TypeRegistry& r) {
  r.Component<DialoguePopupController, RoutinesBase>("DialoguePopupController")
      .Field("itemPivotPoint", &DialoguePopupController::itemPivotPoint)
      .Method("Show", &DialoguePopupController::Show)
      .Method("Hide", &DialoguePopupController::Hide);
}

}  // namespace quibbo
