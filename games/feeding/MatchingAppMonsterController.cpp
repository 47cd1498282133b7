// A monster's moods.
#include "games/feeding/MatchingAppMonsterController.h"

#include "core/characters/QuibboAnimated.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
constexpr const char* kSadToNormal = "sadToNormal";
constexpr float kSadSeconds = 1.6f;
}  // namespace

void MatchingAppMonsterController::Awake() {
  RoutinesBase::Awake();
  animationController = gameObject().GetComponent<QuibboAnimated>();
}

void MatchingAppMonsterController::Renew() {
  // The pending return to the normal face is dropped first; the parts are then set directly,
  // whichever mood was showing.
  StopRoutine(kSadToNormal, false);
  SetPartsState(true);
  if (QuibboAnimated* a = animationController.Get()) a->Renew();
}

void MatchingAppMonsterController::Sad() {
  SetPartsState(false);
  // The callback runs 1.6 s later, when the monster may be gone, so it holds a Ref and tests it
  // instead of using a bare pointer.
  const engine::Ref<MatchingAppMonsterController> self(this);
  StartRoutine(kSadToNormal, kSadSeconds, [self] {
    if (self) self->SetPartsState(true);
  });
}

void MatchingAppMonsterController::PlayHappy() {
  if (QuibboAnimated* a = animationController.Get()) a->PlayAnimation();
}

// Both lists are set in one call to opposite states, so one face replaces the other. An object put
// in both lists would end in the state of the sad list, whose loop runs last. Unset entries are
// skipped.
void MatchingAppMonsterController::SetPartsState(bool state) {
  for (const auto& part : normalParts)
    if (engine::GameObject* g = part.Get()) g->SetActive(state);
  for (const auto& part : sadParts)
    if (engine::GameObject* g = part.Get()) g->SetActive(!state);
}

void RegisterMatchingAppMonsterController(engine::TypeRegistry& r) {
  r.Component<MatchingAppMonsterController, RoutinesBase>("MatchingAppMonsterController")
      .Field("normalParts", &MatchingAppMonsterController::normalParts)
      .Field("sadParts", &MatchingAppMonsterController::sadParts)
      .Method("Sad", &MatchingAppMonsterController::Sad)
      .Method("PlayHappy", &MatchingAppMonsterController::PlayHappy)
      .Method("SetPartsState", &MatchingAppMonsterController::SetPartsState);
}

}  // namespace quibbo
