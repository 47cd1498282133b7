// DialoguePopupController: the speech bubble over the hungry monster. It shows an inert copy of
// the wanted food (no shadow, no collider) and fades in and out with its alpha tween.
//
// | call        | closed                                  | open                    |
// |-------------|-----------------------------------------|-------------------------|
// | Show()      | re-collect the graphics, fade in; open  | nothing                 |
// | Hide()      | nothing                                 | re-collect, fade out    |
// | AssignItem  | old copy put away, the food's copy on the pivot, Show()           |
//
// The copies are made at the scene's load (Stock), one per food, and wait inactive under the
// bubble itself; only the one shown stands on the pivot. The last one shown stays there under the
// closed bubble, invisible, until the next one replaces it. A food not stocked is copied when it
// is first asked for and kept with the others.
#pragma once

#include <vector>

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"

namespace engine { class GameObject; }

namespace quibbo {

class AlphaTween;
class FruitController;
class MatchingAppMonsterController;

class DialoguePopupController : public RoutinesBase {
 public:
  engine::Ref<engine::GameObject> itemPivotPoint;
  engine::Ref<AlphaTween> alphaTween;          // the bubble's own, taken on first use
  engine::Ref<FruitController> assignedItem;   // the copy shown now
  bool initialized = false;
  bool opened = false;
  std::vector<engine::Ref<FruitController>> copies;  // one inert copy per food id

  void Initialize();
  // Copies every food of `foods` (one per id) for later wishes.
  void Stock(const std::vector<engine::Ref<FruitController>>& foods);
  void AssignItem(FruitController* item);
  // Above the monster by one world unit, at the bubble's own depth.
  void AssignMonster(MatchingAppMonsterController* monster);
  DialoguePopupController* Show();
  DialoguePopupController* Hide();

 private:
  // The stocked copy of the food's id, made and stocked now when there is none.
  FruitController* CopyOf(const FruitController& food);
};

void RegisterDialoguePopupController(engine::TypeRegistry& registry);

}  // namespace quibbo
