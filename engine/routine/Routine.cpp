// Stepping a routine body.
#include "engine/routine/Routine.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("a routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("a routine ended by an unknown exception");
  }
}

bool Routine::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  // The step may start routines and move the very container this Routine lives in: touch only
  // the frame handle, never `this`, once the body has run.
  auto h = handle_;
  h.resume();
  return !h.done();
}

}  // namespace engine
