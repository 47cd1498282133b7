// DoormanTouchInput: two lines, one after the other.
#include "app/scenery/DoormanTouchInput.h"

#include "core/audio/AudioHolder.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Plays two lines in a row by using the length that the first returns as the delay of a routine
// that plays the second, which Start has had decoded ahead of time.
void DoormanTouchInput::Start() {
  QuibboAnimatedTouchInput::Start();
  AudioHolder::DecodeAhead({clip2.c_str()});
}

void DoormanTouchInput::PlayClip() {
  const float first = PlaySelf(clip);
  StartRoutine("audio", first, [this] { PlaySelf(clip2); });
}

void RegisterDoormanTouchInput(engine::TypeRegistry& r) {
  r.Component<DoormanTouchInput, QuibboAnimatedTouchInput>("DoormanTouchInput").Field("clip2", &DoormanTouchInput::clip2);
}

}  // namespace quibbo
