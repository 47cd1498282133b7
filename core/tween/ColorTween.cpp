// Colour tweens over graphics groups.
#include "core/tween/ColorTween.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Looks up the target graphics at initialization, then on each progress step blends one colour
// from the two ends and writes it to every collected group; a reset sends the start colour through
// the same setter. Components added to the objects later stay untouched until DoParse runs again.
void ColorTween::OnInitialized() { DoParse(); }

void ColorTween::DoParse() {
  CollectGraphicsGroups(customObjects, gameObject(), propagate, GroupMembers::Colored, spriteColorGroups);
}

// With changeAlpha false, writing (1, 0, 0, 1) over a graphic at alpha 0.3 gives (1, 0, 0, 0.3).
void ColorTween::SetColor(engine::Color c) {
  // The colour as written over `current`: whole, or keeping its alpha.
  auto over = [this, c](engine::Color current) { return changeAlpha ? c : engine::Color(c.r, c.g, c.b, current.a); };
  for (auto& g : spriteColorGroups) {
    if (auto* ui = g.graphic.Get()) {
      SetColorOf(*ui, over(ColorOf(*ui)));
    } else if (auto* s = g.sprite.Get()) {
      s->color = over(s->color);
    } else if (auto* l = g.line.Get()) {
      l->startColor = over(l->startColor);
      // Copies the colour just written, so a line whose ends had different alphas ends up with
      // one, even when changeAlpha is false.
      l->endColor = l->startColor;
    }
  }
}

void ColorTween::AtProgress(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  SetColor(_value);
}

void ColorTween::OnReset() { SetColor(from); }

void RegisterColorTween(engine::TypeRegistry& r) {
  r.Component<ColorTween, TweenBase>("ColorTween")
      .Field("customObjects", &ColorTween::customObjects)
      .Field("propagate", &ColorTween::propagate)
      .Field("changeAlpha", &ColorTween::changeAlpha)
      .Field("from", &ColorTween::from)
      .Field("to", &ColorTween::to)
      .Method("DoParse", &ColorTween::DoParse);
}

}  // namespace quibbo
