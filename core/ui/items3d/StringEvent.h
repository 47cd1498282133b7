// StringEvent: a command word and the bound event it runs — how a 3D item learns the commands its
// images may send it. StringEventCollection holds them in order; the first match wins.
#pragma once

#include <string>
#include <vector>

#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

struct StringEvent {
  std::string command;
  engine::BoundEvent event;
};

struct StringEventCollection {
  std::vector<StringEvent> list;

  // The event of the first entry whose command is `command`, or null.
  const engine::BoundEvent* Find(const std::string& command) const;
};

void RegisterStringEvent(engine::TypeRegistry& registry);

}  // namespace quibbo
