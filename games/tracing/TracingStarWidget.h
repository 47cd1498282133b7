// TracingStarWidget: the stars earned on the current shape — one per completed stage, and the
// big star when the shape is done.
//
// | SetProgress(n) | what StarsRoutine shows                                         |
// |----------------|-----------------------------------------------------------------|
// | 0              | no star, no big star                                            |
// | 1, 2           | the big star at scale 0; star n appears                         |
// | 3              | star 3 appears; 0.65 s later the big star grows in              |
// | anything else  | nothing                                                         |
//
// A star that carries a scale tween pops in with it.
#pragma once

#include <vector>

#include "core/ui/widgets/WidgetBase.h"

namespace engine { class GameObject; }

namespace quibbo {

class ScaleTween;

class TracingStarWidget : public WidgetBase {
 public:
  engine::Ref<ScaleTween> bigStarTween;
  std::vector<engine::Ref<engine::GameObject>> stars;  // the first, second and third star

  TracingStarWidget* SetProgress(int progress);
  void SetProgressFromData(int progress) { SetProgress(progress); }

 private:
  static engine::Routine StarsRoutine(engine::Ref<TracingStarWidget> self, int progress);
  void ClearBigStar();
  void Reveal(std::size_t index);
};

void RegisterTracingStarWidget(engine::TypeRegistry& registry);

}  // namespace quibbo
