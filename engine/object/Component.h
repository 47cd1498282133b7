// Component: a piece of behaviour or data attached to a GameObject, with the lifecycle the frame
// loop dispatches (see engine/frame/World.h for the order).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  World& world() const;

  // A disabled component gets no Update and no OnEnable, but keeps its routines.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The registered type this component was made as (null for unregistered test types).
  const TypeInfo* typeInfo() const { return typeInfo_; }
  // Set once by whoever creates the component through the registry.
  void BindType(const TypeInfo* info) { typeInfo_ = info; }

  // This component as a T (a base class matches), or null: dynamic_cast, remembered per
  // component for the first 64 component types asked about, since lookups by type run over every
  // UI object every frame and a failed dynamic_cast walks the class tree comparing names.
  template <class T>
  T* As() const;

  // Starts a routine on the owning object's scheduler; it ends with the object or with this
  // component, whichever goes first.
  RoutineHandle StartCoroutine(Routine body);
  void StopCoroutine(const RoutineHandle& handle);

  // Lifecycle. Awake runs once, when the object is first active (inside Instantiate or a scene
  // load). OnEnable/OnDisable bracket every period of being active and enabled. Start runs once,
  // before the first Update. OnDestroy runs once, when the deferred destruction is applied.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  // Put on an object yet (a transform is made before its object takes it).
  bool owned() const { return owner_ != nullptr; }

 public:
  // Which per-frame callbacks a type overrides, worked out from its type when it is created, so
  // the frame loop calls only those.
  enum FrameCallback : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };
  template <class T>
  static constexpr std::uint8_t CallbacksOf() {
    using Plain = void (Component::*)();
    return static_cast<std::uint8_t>((std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : kFixedUpdate) |
                                      (std::is_same_v<decltype(&T::Update), Plain> ? 0 : kUpdate) |
                                      (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : kLateUpdate));
  }
  void SetCallbacks(std::uint8_t mask) { callbacks_ = mask; }

  // A kind may step a run of its components that stand next to each other in the update list in
  // one loop of its own, instead of one virtual Update each: it declares
  //   static std::size_t UpdateRun(const std::vector<Component*>& list, std::size_t index);
  // defined as StepRun<Kind>(list, index). The order is the list's; nothing moves.
  using UpdateRunFn = std::size_t (*)(const std::vector<Component*>& list, std::size_t index);
  // The frame callbacks and the run step of type T, for whoever creates a T.
  template <class T>
  void TakeFrameCallbacksOf() {
    callbacks_ = CallbacksOf<T>();
    if constexpr (requires { &T::UpdateRun; }) updateRun_ = &T::UpdateRun;
  }
  UpdateRunFn updateRun() const { return updateRun_; }

 protected:
  // The loop of an UpdateRun, over the started components from `index` on, skipping the places
  // of those that left, up to the first component of another kind; the result is that place.
  // The kind T (final, or a subclass's own Update would be skipped) has
  //   - `RunContext`, made once per run from its first component (say, the frame's clock);
  //   - `bool StepInRun(RunContext&)`, a frame's work (inlined where T defines it in its header),
  //     saying whether it kept to itself: wrote only its own state and its target's, ran no other
  //     code. After a step that did not, the list is read anew — callbacks may enable more (the
  //     list grows) or disable some — and the context is refreshed (`Refresh()`);
  //   - `PrefetchForRun() const`, called kRunLookAhead places ahead of a step: the components of
  //     a run lie apart in memory, and a step waits on little else.
  static constexpr std::size_t kRunLookAhead = 8;
  template <class T>
  static std::size_t StepRun(const std::vector<Component*>& list, std::size_t index) {
    static_assert(std::is_final_v<T>, "a kind that steps in runs must be final");
    typename T::RunContext context(*static_cast<T*>(list[index]));
    Component* const* items = list.data();
    std::size_t size = list.size();
    for (; index < size; ++index) {
      if (index + kRunLookAhead < size)
        if (const Component* later = items[index + kRunLookAhead]; later && later->updateRun_ == &T::UpdateRun)
          static_cast<const T*>(later)->PrefetchForRun();
      Component* c = items[index];
      if (!c) continue;
      if (c->updateRun_ != &T::UpdateRun) break;
      if (c->started_ && !static_cast<T*>(c)->T::StepInRun(context)) {
        items = list.data();
        size = list.size();
        context.Refresh();
      }
    }
    return index;
  }

 public:

 private:
  friend class GameObject;
  friend class World;
  friend class TypeRegistry;
  friend class RendererRegistry;
  GameObject* owner_ = nullptr;
  // The owner's transform, kept here as well: drawing asks every renderer for it every frame,
  // and going through the object costs a cache miss each time once there are thousands.
  Transform* transform_ = nullptr;
  UpdateRunFn updateRun_ = nullptr;  // next to started_: the update step reads both of every component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;           // between OnEnable and OnDisable
  bool destroyed_ = false;      // OnDestroy has run
  std::uint8_t callbacks_ = kAllCallbacks;
  const TypeInfo* typeInfo_ = nullptr;
  std::ptrdiff_t slots_[3] = {-1, -1, -1};  // in the frame loop's fixed, update and late lists
  // The renderer registry's: what this component draws as, worked out the first time it goes
  // live, and its place in the registry's list while live.
  std::uint8_t drawRole_ = 0xFF;
  std::int32_t drawSlot_ = -1;
  // As<T>()'s memory: bit KindSlot<T>() of asked_ says it was worked out, of is_ the answer (the
  // dynamic type never changes, so the answer stands).
  mutable std::uint64_t asked_ = 0, is_ = 0;
};

namespace detail {
// A number for each component type As<T>() has been asked about, in order of first use; past 64
// the type is cast every time.
inline int NextKindSlot() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}
template <class T>
int KindSlot() {
  static const int slot = NextKindSlot();
  return slot < 64 ? slot : -1;
}
}  // namespace detail

template <class T>
T* Component::As() const {
  using Plain = std::remove_cv_t<T>;
  auto* self = const_cast<Component*>(this);
  if constexpr (!std::is_base_of_v<Component, Plain>) {
    return dynamic_cast<T*>(self);  // an interface: a cross-cast, rare enough to leave as it is
  } else {
    const int slot = detail::KindSlot<Plain>();
    if (slot < 0) return dynamic_cast<T*>(self);
    const std::uint64_t bit = std::uint64_t{1} << slot;
    if (!(asked_ & bit)) {
      asked_ |= bit;
      if (dynamic_cast<T*>(self)) is_ |= bit;
    }
    return (is_ & bit) ? static_cast<T*>(self) : nullptr;
  }
}

// Components with per-frame callbacks derive from Behaviour; the name marks intent only.
using Behaviour = Component;

}  // namespace engine
