// Value: a fixed argument of a bound listener, or the value a typed event carries.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace engine {

// Carries one argument of varying type: `kind` tells which member holds it, and the others keep
// their defaults. Each Of overload sets both together, except that Object has none.
class GameObject;

enum class ValueKind { None, Float, Int, Bool, String, Vec2, Object };

struct Value {
  ValueKind kind = ValueKind::None;
  float f = 0;
  int i = 0;
  bool b = false;
  std::string s;
  Vec2 v;
  Ref<GameObject> object;

  static Value Of(float x) { Value r; r.kind = ValueKind::Float; r.f = x; return r; }
  static Value Of(int x) { Value r; r.kind = ValueKind::Int; r.i = x; return r; }
  static Value Of(bool x) { Value r; r.kind = ValueKind::Bool; r.b = x; return r; }
  static Value Of(std::string x) { Value r; r.kind = ValueKind::String; r.s = std::move(x); return r; }
  // Without this overload a literal would go to Of(bool), since pointer-to-bool outranks the
  // conversion to std::string.
  static Value Of(const char* x) { return Of(std::string(x)); }
  static Value Of(Vec2 x) { Value r; r.kind = ValueKind::Vec2; r.v = x; return r; }
};

}  // namespace engine
