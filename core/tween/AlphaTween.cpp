// Fades over graphics groups.
#include "core/tween/AlphaTween.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {

// Collects the target graphics at initialization and writes one alpha to all groups at each
// progress step. Playback and reset both go through SetAlpha, which also records the value in
// _value.
void StrokeAlpha(engine::Color& start, engine::Color& end, float a) {
  start.a = a;
  end = start;
}

}  // namespace

void AlphaTween::OnInitialized() { DoParse(); }

void AlphaTween::DoParse() {
  CollectGraphicsGroups(customObjects, gameObject(), propagate, GroupMembers::All, alphaGroup);
  _value = 0;
  // Groups at 0 are passed over: alphas of 0, 0.4 and 1 leave _value at 0.4, and a set with none
  // above 0 leaves it at 0.
  for (const auto& g : alphaGroup) {
    const float a = g.GetAlpha();
    if (a > 0) {
      _value = a;
      break;
    }
  }
}

// The references are resolved at every write, so when a group's preferred member is gone, the next
// one present takes the alpha.
void AlphaTween::SetAlpha(float a) {
  for (auto& g : alphaGroup) {
    if (auto* f = g.fader.Get()) {
      f->SetAlpha(a);
    } else if (auto* ui = g.graphic.Get()) {
      // The colour is read, changed and written back so that red, green and blue keep their
      // values.
      engine::Color c = ColorOf(*ui);
      c.a = a;
      SetColorOf(*ui, c);
    } else if (auto* s = g.sprite.Get()) {
      s->color.a = a;
    } else if (auto* l = g.line.Get()) {
      StrokeAlpha(l->startColor, l->endColor, a);
    } else if (auto* t = g.trail.Get()) {
      StrokeAlpha(t->startColor, t->endColor, a);
    }
  }
  _value = a;
}

void AlphaTween::AtProgress(float progress, PlaybackDirection direction) {
  SetAlpha(Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped));
}

void AlphaTween::OnReset() { SetAlpha(from); }

void RegisterAlphaTween(engine::TypeRegistry& r) {
  r.Component<AlphaTween, TweenBase>("AlphaTween")
      .Field("customObjects", &AlphaTween::customObjects)
      .Field("propagate", &AlphaTween::propagate)
      .Field("from", &AlphaTween::from)
      .Field("to", &AlphaTween::to)
      .Method("DoParse", &AlphaTween::DoParse)
      .Method("SetAlpha", &AlphaTween::SetAlpha);
}

}  // namespace quibbo
