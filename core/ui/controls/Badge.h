// Badge: shows a value (a count on a button) through a format, and hides itself for an empty
// value or one that reads as the whole number 0 ("0", "00", "-0", " 0 ").
//
// The target is looked up again before every operation: with `thisTarget` the badge's own
// object; the label, when none is set, the first text label on the target or its active
// descendants — or, when the target is hidden and has none active, its first label at all.
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class Badge : public engine::Behaviour {
 public:
  bool hideOnEmpty = true;
  bool thisTarget = true;
  std::string format = "{0}";
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::Text> targetText;

  void Awake() override;

  void SetValue(const std::string& value);
  void SetValue(float value);
  void SetValue(int value);
  void Show();
  void Hide();
  void SetState(bool state);

 private:
  void Lookup();
};

// Whether `text` reads as a 32-bit whole number (surrounding blanks and a sign allowed), and
// which.
bool ParseInt32(const std::string& text, int& out);

void RegisterBadge(engine::TypeRegistry& registry);

}  // namespace quibbo
