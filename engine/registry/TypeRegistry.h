// TypeRegistry: every component type, serializable record and enumeration that scene and data
// files may name, declared once next to its class with member pointers:
//
//   void RegisterTweenBase(engine::TypeRegistry& r) {
//     r.Component<TweenBase>("TweenBase")
//         .Field("playbackTime", &TweenBase::playbackTime)
//         .Field("onProgress", &TweenBase::onProgress)
//         .Method("PlayForward", &TweenBase::PlayForward);
//   }
//
// Field types understood: bool, integers, float, double, std::string, enumerations registered
// with Enum<E>(), Vec2, Vec3, Color, Ref<GameObject>, Ref<SomeComponent>, std::shared_ptr<Asset>
// of a type the asset database loads, std::vector of any of these, BoundEvent / BoundEventT<T>,
// and records registered with Record<R>().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/registry/BoundEvent.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

class TypeRegistry;

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& r, TypeInfo& info) : registry_(r), info_(info) {}

  template <class F>
  TypeBuilder& Field(std::string name, F T::*member) {
    FieldInfo f{std::move(name),
                [member](void* o, const Json& j, LoadContext& ctx) { ReadValue(Self(o)->*member, j, ctx); },
                [member](const void* s, void* d, const CloneContext& ctx) { CopyValue(CSelf(s)->*member, Self(d)->*member, ctx); },
                {}};
    if constexpr (IsAnimatable<F>())
      f.animate = [member](void* o, const float* v, int n) { return AnimateValue(Self(o)->*member, v, n); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A field read and written through accessors (values only; never references).
  template <class F, class G, class S>
  TypeBuilder& Property(std::string name, G getter, S setter) {
    // The value is read into a temporary: a reference's fix-up would fill it after it is gone.
    static_assert(!IsRef<F>::value && !std::is_base_of_v<BoundEvent, F> && !IsRef<typename IsVectorOf<F>::Element>::value,
                  "a reference or an event is a Field, never a Property");
    FieldInfo f{std::move(name),
                [getter, setter](void* o, const Json& j, LoadContext& ctx) {
                  F v = (Self(o)->*getter)();
                  ReadValue(v, j, ctx);
                  (Self(o)->*setter)(v);
                },
                [getter, setter](const void* s, void* d, const CloneContext&) { (Self(d)->*setter)((CSelf(s)->*getter)()); },
                {}};
    if constexpr (IsAnimatable<F>()) {
      f.animate = [getter, setter](void* o, const float* values, int n) {
        F v = (Self(o)->*getter)();
        if (!AnimateValue(v, values, n)) return false;
        (Self(o)->*setter)(v);
        return true;
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& Method(std::string name, R (T::*m)()) {
    info_.methods.push_back({std::move(name), ValueKind::None, nullptr,
                             [m](Component& c, const Value&) { (static_cast<T&>(c).*m)(); }});
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Method(std::string name, R (T::*m)(A)) {
    using Arg = std::remove_cv_t<std::remove_reference_t<A>>;
    info_.methods.push_back({std::move(name), ArgKindOf<Arg>(), EnumFor<Arg>(),
                             [m](Component& c, const Value& v) { (static_cast<T&>(c).*m)(FromValue<Arg>(v)); }});
    return *this;
  }

 private:
  static T* Self(void* o) {
    if constexpr (std::is_base_of_v<engine::Component, T>) return static_cast<T*>(static_cast<engine::Component*>(o));
    else return static_cast<T*>(o);
  }
  static const T* CSelf(const void* o) {
    if constexpr (std::is_base_of_v<engine::Component, T>)
      return static_cast<const T*>(static_cast<const engine::Component*>(o));
    else return static_cast<const T*>(o);
  }
  template <class A>
  const EnumInfo* EnumFor();

  TypeRegistry& registry_;
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // A component type; `Base` must be registered first (its fields and methods are inherited).
  template <class T, class Base = void>
  TypeBuilder<T> Component(std::string name) {
    TypeInfo& info = Add(std::move(name), typeid(T), BaseInfo<Base>());
    info.isComponent = true;
    if constexpr (!std::is_abstract_v<T>)
      info.create = [] {
        auto made = std::unique_ptr<engine::Component>(new T());
        made->template TakeFrameCallbacksOf<T>();
        return made;
      };
    info.findOn = [](const GameObject& g) -> engine::Component* { return g.GetComponent<T>(); };
    info.isInstance = [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return TypeBuilder<T>(*this, info);
  }
  // A serializable record (a plain struct with defaults), read and copied field by field.
  template <class T, class Base = void>
  TypeBuilder<T> Record(std::string name) {
    return TypeBuilder<T>(*this, Add(std::move(name), typeid(T), BaseInfo<Base>()));
  }
  // An enumeration whose names are declared in EnumNames<E>.
  template <class E>
  void Enum(std::string name) {
    std::vector<std::pair<std::string, int>> values;
    for (const auto& [n, v] : EnumNames<E>::values) values.emplace_back(n, static_cast<int>(v));
    Enum<E>(std::move(name), std::move(values));
  }
  template <class E>
  void Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
    auto info = std::make_unique<EnumInfo>(EnumInfo{std::move(name), std::move(values)});
    enums_[typeid(E)] = std::move(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  // The most derived registered type of a live component.
  const TypeInfo* TypeOf(const engine::Component& c) const;
  std::vector<const TypeInfo*> All() const;

 private:
  template <class Base>
  const TypeInfo* BaseInfo() const {
    if constexpr (std::is_void_v<Base>) return nullptr;
    else return Find(std::type_index(typeid(Base)));
  }
  TypeInfo& Add(std::string name, std::type_index type, const TypeInfo* base);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

template <class T>
template <class A>
const EnumInfo* TypeBuilder<T>::EnumFor() {
  if constexpr (std::is_enum_v<A>) return registry_.FindEnum(typeid(A));
  else return nullptr;
}

}  // namespace engine
