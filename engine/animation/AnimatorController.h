// AnimatorController: the state machine an Animator runs — states that each play a clip,
// triggers, and transitions between states on a trigger or when a state's clip reaches a point
// (its end, for exitTime 1). One layer (layer 0). Loaded by path ("*.controller.json", format in
// FORMAT.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AssetDatabase;

struct AnimatorState {
  std::string name;
  int nameHash = 0;      // Animator::StringToHash(name)
  int fullPathHash = 0;  // of "Base Layer." + name
  std::shared_ptr<AnimationClip> clip;  // null: an empty state, over at once
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: from any state
  int to = 0;
  int trigger = -1;                // index into triggers; -1: none needed
  std::optional<float> exitTime;   // normalised time the state must have reached
};

class AnimatorController {
 public:
  std::string path;
  std::vector<AnimatorState> states;
  std::vector<std::string> triggers;
  std::vector<AnimatorTransition> transitions;  // any-state ones first, then in file order
  int defaultState = 0;

  int FindState(int hash) const;  // by short or full-path hash; -1 when unknown
  int FindState(const std::string& name) const;
  int FindTrigger(const std::string& name) const;

  // Parses a controller document, loading its clips through `db`; false with `error` naming the
  // place, or the broken clip's own path and place.
  static bool Parse(const Json& doc, AssetDatabase& db, AnimatorController& out, std::string& error);
};

// Registers the controller loader ("*.controller.json") with the asset database.
void RegisterAnimatorControllerLoader(AssetDatabase& db);

}  // namespace engine
