// AlphaTween: fades every graphic of its groups — one group per collected object (see
// GraphicsColorGroup). Within a group only the first present member takes the alpha, in this
// order: the UI group fader, the UI graphic, the sprite, the line, the trail (a line or trail
// gets it at both ends, over its start colour). Graphics added to the subtree later are driven
// only after the next DoParse().
#pragma once

#include <vector>

#include "core/tween/GraphicsColorGroup.h"
#include "core/tween/TweenBase.h"

namespace quibbo {

class AlphaTween : public TweenBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> customObjects;  // empty: the tween's own object
  bool propagate = false;  // also every descendant, depth first
  float from = 0;
  float to = 1;
  std::vector<GraphicsColorGroup> alphaGroup;
  float _value = 0;

  // Collects the groups anew and reads `_value` back: the alpha of the first group above 0.
  void DoParse();
  void SetAlpha(float value);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override;
};

void RegisterAlphaTween(engine::TypeRegistry& registry);

}  // namespace quibbo
