// RoutinesBase: the base behaviour of nearly every class of the game. It keeps a table of named
// routines — work across frames known by a string name, with an end action and a cancel action.
//
// How a named routine ends, and what each path calls (in this order):
//
// | how it ends                                   | calls                                              |
// |-----------------------------------------------|----------------------------------------------------|
// | the body finishes, or the timer runs out      | terminated; end action; stop the wrapper; remove   |
// | StopRoutine(name, true), StopAllRoutines(true)| the same                                           |
// | StopRoutine(name, false), StopAllRoutines(false)| terminated; stop the wrapper; remove (no callback)|
// | CancelRoutine(name)                           | cancel action; terminated; stop the wrapper; remove|
//
// The name is removed last, so inside its own end or cancel action a routine's name still reads
// as running and a new start under it is refused. Deactivating or destroying the object drops
// the wrappers without any callback; the names stay listed until stopped or cancelled by name.
// Destroying the behaviour alone drops its wrappers too (bodies are often its member functions).
//
// Starting and ending named routines goes on in steady frames (effects fading out, narration
// lines), so it does not go to the heap: records and table entries come from the block pool,
// actions keep their captures inline, and a name is kept inline while it has 15 bytes or fewer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/InlineFunction.h"
#include "engine/base/PoolAllocator.h"
#include "engine/object/Component.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class RoutineClass;
using Callback = engine::InlineFunction<void()>;

class RoutinesBase : public engine::Behaviour {
 public:
  // The creation step: a new, empty table. Derived classes with a creation step of their own
  // call this first.
  void Awake() override;

  // Starts `routine` under `name` unless that name is running; the result is the record's wait
  // handle (a caller that yields it resumes when the named routine has ended), empty when refused.
  engine::RoutineHandle StartRoutine(std::string_view name, engine::Routine routine, Callback onEnd,
                                     Callback onCanceled);
  engine::RoutineHandle StartRoutine(std::string_view name, engine::Routine routine, Callback both = {});
  // A plain timed routine: `time` > 0 seconds of scaled time, 0 ends at once, < 0 runs until
  // stopped (a named flag with end and cancel actions).
  engine::RoutineHandle StartRoutine(std::string_view name, float time, Callback onEnd, Callback onCanceled);
  engine::RoutineHandle StartRoutine(std::string_view name, float time, Callback both = {});

  bool IsRoutineActive(std::string_view name) const { return routines.find(name) != routines.end(); }
  bool StopRoutine(std::string_view name, bool callEnded);
  void StopAllRoutines(bool callEnded);
  bool CancelRoutine(std::string_view name);
  void RemoveRoutine(std::string_view name);

  using Table = std::map<std::string, std::shared_ptr<RoutineClass>, std::less<>,
                         engine::PoolAllocator<std::pair<const std::string, std::shared_ptr<RoutineClass>>>>;
  Table routines;

 private:
  engine::RoutineHandle Add(std::string_view name, std::shared_ptr<RoutineClass> record);
};

// One running named routine. Owned by its table entry and by its own wrapper routine.
class RoutineClass : public std::enable_shared_from_this<RoutineClass> {
 public:
  static std::shared_ptr<RoutineClass> Make(RoutinesBase& owner, std::string_view name, engine::Routine routine,
                                            Callback onEnded, Callback onCanceled);
  static std::shared_ptr<RoutineClass> Make(RoutinesBase& owner, std::string_view name, float time, Callback onEnded,
                                            Callback onCanceled);

  engine::RoutineHandle WaitFor();
  void Stop(bool callOnEnded);
  void Cancel();

  engine::Ref<RoutinesBase> owner;
  std::string name;
  Callback onEnded;
  Callback onCanceled;
  bool terminated = false;
  engine::RoutineHandle nested;
  engine::Routine payload;

 private:
  static std::shared_ptr<RoutineClass> Record(RoutinesBase& owner, std::string_view name, Callback onEnded,
                                              Callback onCanceled);
  void StartWrapper(float time);
  static engine::Routine Wrapper(std::shared_ptr<RoutineClass> self, float time);
  static engine::Routine Wait(std::shared_ptr<RoutineClass> self);
};

void RegisterRoutinesBase(engine::TypeRegistry& registry);

}  // namespace quibbo
