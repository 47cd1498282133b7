// The registry's tables, lookups along base chains, and enumeration names.
#include "engine/registry/TypeRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/object/Transform.h"

namespace engine {
namespace {
// Keeps the type and enumeration tables and answers lookups in them. Add fills the list that owns
// each TypeInfo and two maps of plain pointers into it, by name and by C++ type. Field and method
// searches then climb the `base` pointers, and unknown names come back as null, not as an error.
bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::optional<int> EnumInfo::Parse(const Json& j) const {
  // An integer is not checked against `values`: 99 passes even when no name has it. It is refused
  // only when JsonInt returns false.
  if (int v = 0; j.is_number_integer()) return JsonInt(j, v) ? std::optional<int>(v) : std::nullopt;
  if (j.is_string()) {
    const auto s = j.get<std::string>();
    for (const auto& [n, v] : values)
      if (SameNoCase(n, s)) return v;
  }
  return std::nullopt;
}

std::string EnumInfo::NameOf(int value) const {
  for (const auto& [n, v] : values)
    if (v == value) return n;
  // A value without a name comes back as its digits, such as "7".
  return std::to_string(value);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // The nearest type is searched first, so a derived field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Compares addresses, not names; a type also counts as its own descendant.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeRegistry::TypeRegistry() {
  // Registered here so that every registry knows Transform before other types are added.
  Component<Transform>("Transform")
      .Property<Vec3>("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property<Vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property<Vec3>("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, const TypeInfo* base) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  info->base = base;
  // The TypeInfo lives on the heap, so this address and the `base` pointers to it survive growth
  // of `types_`.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byName_[name] = raw;
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::TypeOf(const engine::Component& c) const {
  // Without a stored type, the lookup uses the object's exact dynamic class and gives null if that
  // class is not registered.
  if (c.typeInfo()) return c.typeInfo();
  return Find(std::type_index(typeid(c)));
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace engine
