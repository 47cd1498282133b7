// MatchingAppMonsterController: a monster at the feeding table. It shows its sad face for 1.6 s
// after a failed drop (a second failure meanwhile does not extend it) and plays its happy
// animation after a feed, over either mood.
#pragma once

#include <vector>

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"

namespace engine { class GameObject; }

namespace quibbo {

class QuibboAnimated;

class MatchingAppMonsterController : public RoutinesBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> normalParts;  // shown in the normal mood
  std::vector<engine::Ref<engine::GameObject>> sadParts;     // shown in the sad mood
  engine::Ref<QuibboAnimated> animationController;            // on the same object, found at creation

  void Awake() override;

  void Sad();
  void PlayHappy();
  // true: the normal face; false: the sad one.
  void SetPartsState(bool state);
};

void RegisterMatchingAppMonsterController(engine::TypeRegistry& registry);

}  // namespace quibbo
