// Field codecs: how each kind of field is read from JSON and copied by Instantiate.
// ReadValue reports every fault through the LoadContext and leaves the field at its default.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/registry/BoundEvent.h"
#include "engine/registry/LoadContext.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Element = T; };
// The element type of a list, or the type itself.
template <class T> struct IsVectorOf { using Element = T; };
template <class T, class A> struct IsVectorOf<std::vector<T, A>> { using Element = T; };
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type { using Element = T; };

// The numbers a field of type F holds: whole or not, from `lowest` up to (not including) `above`.
struct NumberRange {
  bool integral = false;
  double lowest = 0, above = 0;
  template <class F>
  static NumberRange Of() {
    if constexpr (std::is_integral_v<F>)
      // max() + 1 is a power of two, so exact as a double where max() itself may round up.
      return {true, static_cast<double>(std::numeric_limits<F>::lowest()), static_cast<double>(std::numeric_limits<F>::max()) + 1};
    else
      return {false, -static_cast<double>(std::numeric_limits<F>::max()), std::nextafter(static_cast<double>(std::numeric_limits<F>::max()), HUGE_VAL)};
  }
};

// Non-template halves, in FieldCodec.cpp.
bool ReadBool(bool& out, const Json& j, LoadContext& ctx);
bool ReadNumber(double& out, NumberRange range, const Json& j, LoadContext& ctx);
bool ReadString(std::string& out, const Json& j, LoadContext& ctx);
bool ReadEnum(int& out, std::type_index type, const Json& j, LoadContext& ctx);
bool ReadVec(float* out, int n, const Json& j, LoadContext& ctx);
bool ReadColor(Color& out, const Json& j, LoadContext& ctx);
void ReadRecord(std::type_index type, void* record, const Json& j, LoadContext& ctx);
void CopyRecord(std::type_index type, const void* source, void* copy, const CloneContext& ctx);
void ReadEvent(BoundEvent& out, const Json& j, LoadContext& ctx);
void CopyEvent(const BoundEvent& source, BoundEvent& copy, const CloneContext& ctx);
// Resolves "#id" or "#id/Child/Path" among the file's objects, or a prefab path to its template.
// Deferred: runs once every object of the file exists. `assign` receives the object found.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign);

template <class F>
void ReadValue(F& out, const Json& j, LoadContext& ctx) {
  if constexpr (std::is_same_v<F, bool>) {
    ReadBool(out, j, ctx);
  } else if constexpr (std::is_enum_v<F>) {
    int v = static_cast<int>(out);
    if (ReadEnum(v, typeid(F), j, ctx)) out = static_cast<F>(v);
  } else if constexpr (std::is_arithmetic_v<F>) {
    double v = static_cast<double>(out);
    if (ReadNumber(v, NumberRange::Of<F>(), j, ctx)) out = static_cast<F>(v);
  } else if constexpr (std::is_same_v<F, std::string>) {
    ReadString(out, j, ctx);
  } else if constexpr (std::is_same_v<F, Vec2>) {
    ReadVec(&out.x, 2, j, ctx);
  } else if constexpr (std::is_same_v<F, Vec3>) {
    float v[3] = {out.x, out.y, out.z};
    if (ReadVec(v, 3, j, ctx)) out = {v[0], v[1], v[2]};
  } else if constexpr (std::is_same_v<F, Color>) {
    ReadColor(out, j, ctx);
  } else if constexpr (IsRef<F>::value) {
    using Target = typename IsRef<F>::Target;
    F* slot = &out;
    if constexpr (std::is_same_v<Target, GameObject>) {
      ReadObjectRef(j, ctx, [slot](GameObject* g) { *slot = Ref<GameObject>(g); });
    } else {
      ReadObjectRef(j, ctx, [slot, &ctx](GameObject* g) {
        Target* c = g ? g->GetComponent<Target>() : nullptr;
        if (g && !c) ctx.Error("object \"" + g->name() + "\" has no component of the type this field needs");
        *slot = Ref<Target>(c);
      });
    }
  } else if constexpr (IsShared<F>::value) {
    if (j.is_null()) { out.reset(); return; }
    std::string path;
    if (!ReadString(path, j, ctx)) return;
    std::string error;
    out = ctx.assets.template Load<typename IsShared<F>::Element>(path, &error);
    if (out && ctx.showsAssets) ctx.assets.Prepare(*out);
    // A missing or broken asset is said, with its place, but does not stop the scene: the game
    // goes on without that picture or sound.
    if (!out) ctx.Warn(error);
  } else if constexpr (IsVector<F>::value) {
    if (!j.is_array()) { ctx.Error("expected an array"); return; }
    out.clear();
    out.resize(j.size());  // sized once: deferred references point into the elements
    for (std::size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
      ReadValue(out[i], j[i], ctx);
    }
  } else if constexpr (std::is_base_of_v<BoundEvent, F>) {
    ReadEvent(out, j, ctx);
  } else {
    ReadRecord(typeid(F), &out, j, ctx);
  }
}

template <class F>
constexpr bool IsAnimatable() {
  return std::is_floating_point_v<F> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Color>;
}

// What ReadValue makes of `n` numbers (one number, or an array of them), without the JSON.
template <class F>
bool AnimateValue(F& out, const float* v, int n) {
  if constexpr (std::is_floating_point_v<F>) {
    if (n != 1) return false;
    out = static_cast<F>(v[0]);
  } else if constexpr (std::is_same_v<F, Vec2>) {
    if (n != 2) return false;
    out = {v[0], v[1]};
  } else if constexpr (std::is_same_v<F, Vec3>) {
    if (n != 3) return false;
    out = {v[0], v[1], v[2]};
  } else if constexpr (std::is_same_v<F, Color>) {
    if (n != 3 && n != 4) return false;
    out = {v[0], v[1], v[2], n == 4 ? v[3] : 1.f};
  } else {
    return false;
  }
  return true;
}

template <class F>
void CopyValue(const F& src, F& dst, const CloneContext& ctx) {
  if constexpr (IsRef<F>::value) {
    dst = ctx.Remap(src);
  } else if constexpr (IsVector<F>::value) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) CopyValue(src[i], dst[i], ctx);
  } else if constexpr (std::is_base_of_v<BoundEvent, F>) {
    CopyEvent(src, dst, ctx);
  } else if constexpr (std::is_arithmetic_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string> ||
                       std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Color> ||
                       IsShared<F>::value) {
    dst = src;
  } else {
    if constexpr (std::is_copy_assignable_v<F>) dst = src;
    CopyRecord(typeid(F), &src, &dst, ctx);  // field by field again, so references remap
  }
}

template <class A>
constexpr ValueKind ArgKindOf() {
  if constexpr (std::is_same_v<A, bool>) return ValueKind::Bool;
  else if constexpr (std::is_floating_point_v<A>) return ValueKind::Float;
  else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return ValueKind::Int;
  else if constexpr (std::is_same_v<A, std::string>) return ValueKind::String;
  else if constexpr (std::is_same_v<A, Vec2>) return ValueKind::Vec2;
  else if constexpr (std::is_same_v<A, Ref<GameObject>> || std::is_same_v<A, GameObject*>) return ValueKind::Object;
  else static_assert(sizeof(A) == 0, "a bindable method takes a bool, number, enumeration, string, Vec2 or object");
}

template <class A>
A FromValue(const Value& v) {
  auto number = [&]() -> double {
    switch (v.kind) {
      case ValueKind::Float: return v.f;
      case ValueKind::Int: return v.i;
      case ValueKind::Bool: return v.b ? 1 : 0;
      default: return 0;
    }
  };
  if constexpr (std::is_same_v<A, bool>) return v.kind == ValueKind::Bool ? v.b : number() != 0;
  else if constexpr (std::is_arithmetic_v<A>) return static_cast<A>(number());
  else if constexpr (std::is_enum_v<A>) return static_cast<A>(static_cast<int>(number()));
  else if constexpr (std::is_same_v<A, std::string>) return v.s;
  else if constexpr (std::is_same_v<A, Vec2>) return v.v;
  else if constexpr (std::is_same_v<A, Ref<GameObject>>) return v.object;
  else return v.object.Get();  // GameObject*
}

}  // namespace engine
