// One background per display format.
#include "games/tracing/TracingBackdrop.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

void TracingBackdrop::Use(int index) {
  if (index < 0 || index >= static_cast<int>(formats.size())) return;
  // Entries are matched by position, so Use(1) with three formats leaves only the second sprite's
  // object active. A null entry is skipped but still takes up its number, so the order of the list
  // matters.
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (engine::SpriteRenderer* s = formats[i].Get()) s->gameObject().SetActive(static_cast<int>(i) == index);
}

void RegisterTracingBackdrop(engine::TypeRegistry& r) {
  r.Component<TracingBackdrop>("TracingBackdrop")
      .Field("formats", &TracingBackdrop::formats)
      .Method("Use", &TracingBackdrop::Use);
}

}  // namespace quibbo
