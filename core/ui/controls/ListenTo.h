// ListenTo: a list of targets, each marked with what it would listen to, that scene data may
// carry. It sorts its targets by kind at creation and does nothing else: nothing in the game
// reads what it would report.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

enum class ListenValues : std::int32_t { NONE = 0, LENGTH = 1 };

struct ListenTarget {
  engine::Ref<engine::GameObject> target;
  ListenValues listenValue = ListenValues::NONE;
};

class ListenTo : public engine::Behaviour {
 public:
  std::vector<ListenTarget> targets;
  // Built at creation: the targets of each kind, in list order.
  std::map<ListenValues, std::vector<ListenTarget>> targetsByKind;

  void Awake() override;
};

void RegisterListenTo(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::ListenValues> {
  static constexpr std::pair<const char*, quibbo::ListenValues> values[] = {{"NONE", quibbo::ListenValues::NONE},
                                                                            {"LENGTH", quibbo::ListenValues::LENGTH}};
};
