// MatchingAppMonsterController: a monster at the feeding table. It shows its sad face for 1.6 s
// after a failed drop (a second failure meanwhile does not extend it) and plays its happy
// animation after a feed, over either mood. A new deal renews it rather than making another.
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

  // As a new copy of its kind stands: the normal face, no sad spell running, the look and idle
  // phase drawn again (the same draws a new copy makes).
  void Renew();
  void Sad();
  void PlayHappy();
  // true: the normal face; false: the sad one.
  void SetPartsState(bool state);
};

void RegisterMatchingAppMonsterController(engine::TypeRegistry& registry);

}  // namespace quibbo
