// QuibboAnimated: a Quibbo character that lives — the main menu's monsters, the tracing game's
// markers, the feeding game's monster. It idles out of step with its neighbours, plays its extra
// animation every few seconds, can take a random look, fade in and out, and fly to a target.
//
// Life of one character:
// | when                 | what                                                            |
// |----------------------|-----------------------------------------------------------------|
// | creation             | "Idle" at a random phase; a random look (assignRandom); the     |
// |                      | routine "animation" sets the trigger "play" every 3.5–7 s       |
// | Renew()              | the same phase and look draws, the trigger cleared              |
// | MoveTo(target)       | "fly": 1.2 s towards the target's current position; Hide(1)     |
// | Hide(0)              | fades out over the alpha tween's time, then is destroyed         |
// |                      | (putAwayWhenHidden: switched off instead, the routine "putAway") |
// | Hide(s), s > 0       | the same after s seconds (the routine "destroy")                 |
// | Reuse()              | switched on again, as a new copy starts: the creation's draws,  |
// |                      | the extra animation's routine from its beginning                 |
#pragma once

#include "core/characters/QuibboPartsCollection.h"
#include "core/routines/RoutinesBase.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;

class QuibboAnimated : public RoutinesBase {
 public:
  static constexpr float kFlySeconds = 1.2f;

  QuibboPartsCollection parts;
  bool assignRandom = false;
  bool playExtraAnimation = true;
  // Set by a keeper that shows the character again (the tracing game's markers): hidden, it is
  // switched off rather than destroyed, and the keeper calls Reuse() to show it again.
  bool putAwayWhenHidden = false;
  engine::Ref<engine::Animator> stateMachine;  // found at creation
  engine::Ref<AlphaTween> alphaTween;          // found at creation

  void Awake() override;

  // The creation's draws again, for a character that stands anew instead of being made anew:
  // "Idle" at a random phase, a random look (assignRandom), no "play" pending. The extra
  // animation's routine goes on as it was.
  void Renew();
  // For a character put away by Hide (putAwayWhenHidden): switched on and standing as a new copy
  // stands, with the same draws in the same order.
  void Reuse();
  void PlayAnimation();
  void Show();
  // `offset`: seconds before the fade-out starts.
  void Hide(float offset);
  void MoveTo(engine::Ref<engine::GameObject> target);

  engine::Routine Animate();
  engine::Routine MoveTo(engine::Vec3 from, engine::Ref<engine::GameObject> target);

 private:
  void DrawPhaseAndLook();
};

void RegisterQuibboAnimated(engine::TypeRegistry& registry);

}  // namespace quibbo
