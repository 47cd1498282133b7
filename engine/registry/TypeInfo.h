// TypeInfo and friends: what the registry knows of a component type, a serializable record or
// an enumeration — its name, its fields (read from JSON, copied by Instantiate) and its
// bindable methods.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/registry/Json.h"
#include "engine/registry/Value.h"

namespace engine {

class Component;
class GameObject;
class Object;
class TypeRegistry;
struct LoadContext;

// Original-to-copy map of one Instantiate call; references into the copied subtree follow it.
struct CloneContext {
  const TypeRegistry& types;
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  Ref<T> Remap(const Ref<T>& r) const {
    T* target = r.Get();
    if (!target) return r;
    auto it = map.find(static_cast<const Object*>(target));
    return it == map.end() ? r : Ref<T>(static_cast<T*>(it->second));
  }
};

struct FieldInfo {
  std::string name;
  // `object` is a Component* for component types and the record itself for record types.
  std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
  std::function<void(const void* source, void* copy, const CloneContext& ctx)> copy;
  // Animation's way in: writes `count` numbers into a number, Vec2, Vec3 or Color field, as
  // `read` would from an array of them; false when the count does not fit. Empty for fields of
  // other types, which animation writes through `read`.
  std::function<bool(void* object, const float* values, int count)> animate;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  // By name (case-insensitive) or by integer value.
  std::optional<int> Parse(const Json& j) const;
  std::string NameOf(int value) const;
};

struct MethodInfo {
  std::string name;
  ValueKind arg = ValueKind::None;
  const EnumInfo* enumInfo = nullptr;  // for methods taking an enumeration (passed as Int)
  std::function<void(Component& target, const Value& arg)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  bool isComponent = false;
  std::function<std::unique_ptr<Component>()> create;       // components only
  std::function<Component*(const GameObject&)> findOn;      // components only
  std::function<bool(const Component&)> isInstance;         // components only
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  // Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo& other) const;
};

}  // namespace engine
