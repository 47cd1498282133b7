// ColorTween: colours every graphic of its groups, per channel, clamped. Within a group the
// first present of the UI graphic, the sprite and the line takes the colour (a line at both
// ends). With `changeAlpha` false only red, green and blue are written and each graphic keeps
// its alpha (a line's is its start colour's).
#pragma once

#include <vector>

#include "core/tween/GraphicsColorGroup.h"
#include "core/tween/TweenBase.h"

namespace quibbo {

class ColorTween : public TweenBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> customObjects;  // empty: the tween's own object
  bool propagate = false;
  bool changeAlpha = true;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();
  std::vector<GraphicsColorGroup> spriteColorGroups;  // sprite, UI graphic and line only
  engine::Color _value = engine::Color::White();

  // Collects the groups anew (code that sets customObjects after creation runs it again).
  void DoParse();
  void SetColor(engine::Color color);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override;
};

void RegisterColorTween(engine::TypeRegistry& registry);

}  // namespace quibbo
