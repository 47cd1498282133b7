// KidController: one kid at the feeding table, assembled at creation from a random head, legs
// and arms of its template's options (each copied under its pivot object at local zero). It
// blinks from its first frame on; the screen asks it to smile and to glance at a monster.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class KidArms;
class KidHead;
class KidLegs;

class KidController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<KidHead>> headOptions;
  engine::Ref<engine::GameObject> headPivotPoint;
  std::vector<engine::Ref<KidLegs>> legsOptions;
  engine::Ref<engine::GameObject> legsPivotPoint;
  std::vector<engine::Ref<KidArms>> armsOptions;
  engine::Ref<engine::GameObject> armsPivotPoint;

  engine::Ref<KidHead> head;  // the chosen copies
  engine::Ref<KidLegs> legs;
  engine::Ref<KidArms> arms;

  void Awake() override;
  void Start() override;

  void Smile();
  void EyesPointAt(engine::GameObject* target);
  bool EyesPointing() const;
};

void RegisterKidController(engine::TypeRegistry& registry);

}  // namespace quibbo
