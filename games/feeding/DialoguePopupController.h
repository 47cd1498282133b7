// DialoguePopupController: the speech bubble over the hungry monster. It shows an inert copy of
// the wanted food (no shadow, no collider) and fades in and out with its alpha tween.
//
// | call        | closed                                  | open                    |
// |-------------|-----------------------------------------|-------------------------|
// | Show()      | re-collect the graphics, fade in; open  | nothing                 |
// | Hide()      | nothing                                 | re-collect, fade out    |
// | AssignItem  | old copy destroyed, new copy made, Show()                         |
//
// The last copy stays under the closed bubble, invisible, until the next one replaces it.
#pragma once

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

  void Initialize();
  void AssignItem(FruitController* item);
  // Above the monster by one world unit, at the bubble's own depth.
  void AssignMonster(MatchingAppMonsterController* monster);
  DialoguePopupController* Show();
  DialoguePopupController* Hide();
};

void RegisterDialoguePopupController(engine::TypeRegistry& registry);

}  // namespace quibbo
