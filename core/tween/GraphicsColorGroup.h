// GraphicsColorGroup: the graphics of one scene object that fade and colour tweens write — its
// UI group fader, sprite, UI graphic (image or text), line and trail, each optional — and the
// collection of groups over a set of objects and, with `propagate`, their descendants.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace quibbo {

struct GraphicsColorGroup {
  engine::Ref<engine::CanvasGroup> fader;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::TrailRenderer> trail;

  // The fader's alpha, else the alpha of the sprite's colour, the UI graphic's, the line's start
  // colour, the trail's start colour; 0 with none of them.
  float GetAlpha() const;
};

// Which members a collection records: all five for fades; the colour tweens only the sprite,
// the UI graphic and the line.
enum class GroupMembers { All, Colored };

// Fills `groups` anew with one group per object of `objects` in order (the tween's own object
// when `objects` is empty); with `propagate` each object is followed by its descendants, depth
// first, children in order. Objects that are gone are skipped. The list keeps its storage: a
// tween collecting again over the same objects (a bubble re-collected as it fades) allocates
// nothing.
void CollectGraphicsGroups(const std::vector<engine::Ref<engine::GameObject>>& objects, engine::GameObject& own,
                           bool propagate, GroupMembers members, std::vector<GraphicsColorGroup>& groups);

// The UI graphic's colour: the one place tweens read and write it.
engine::Color ColorOf(const engine::Graphic& graphic);
void SetColorOf(engine::Graphic& graphic, engine::Color color);

}  // namespace quibbo
