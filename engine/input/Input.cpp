// Folding pushed input events into one frame's state.
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

// Room for a busy frame of every finger, so the lists never grow under a child's touches.
Input::Input() {
  // These are starting capacities, not limits: a batch of more than 64 events or an eleventh
  // finger still fits, at the cost of an allocation.
  constexpr std::size_t kEvents = 64, kFingers = 10;
  queue_.reserve(kEvents);
  carried_.reserve(kEvents);
  batch_.reserve(kEvents);
  begunNow_.reserve(kFingers);
  deferredFingers_.reserve(kFingers);
  touches_.reserve(kFingers);
}

// The pointer leads into touches_, so it holds only until the next push_back or erase there;
// BeginFrame looks it up afresh for each event.
Touch* Input::FindTouch(int id) {
  for (auto& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// Clears what lasts one frame, puts the events carried from last frame ahead of the newly pushed
// ones, then applies them in that order. An end that arrives in the same batch as its beginning
// goes back to carried_ for the next call.
void Input::BeginFrame() {
  // Touches that ended last frame are gone; the rest are stationary until they move.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Only the edges are reset. mouseHeld_ and keyHeld_ stay, since a button or key remains held
  // until its release is applied.
  mouseDown_ = mouseUp_ = 0;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);

  std::vector<InputEvent>& batch = batch_;
  batch.clear();
  // After the swap carried_ is empty, so the loop below can defer events into it without growing
  // the list it is walking. The buffers trade places and keep their capacity.
  batch.swap(carried_);
  batch.insert(batch.end(), queue_.begin(), queue_.end());
  queue_.clear();

  std::vector<int>& begunNow = begunNow_;  // fingers that began in this frame
  std::vector<int>& deferredFingers = deferredFingers_;
  begunNow.clear();
  deferredFingers.clear();
  std::uint8_t pressedNow = 0;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const InputEvent& e = batch[i];
    switch (e.type) {
      case InputEvent::Type::TouchDown: {
        // With down, up, down in one batch the up is already carried, so the second down must
        // queue behind it. Handled now, it would find the first touch and be dropped as a
        // duplicate.
        if (std::find(deferredFingers.begin(), deferredFingers.end(), e.id) != deferredFingers.end()) {
          carried_.push_back(e);
          break;
        }
        if (FindTouch(e.id)) break;  // a duplicate down from the platform
        touches_.push_back({e.id, TouchPhase::Began, e.position, {}});
        begunNow.push_back(e.id);
        break;
      }
      case InputEvent::Type::TouchMove:
      case InputEvent::Type::TouchUp:
      case InputEvent::Type::TouchCancel: {
        Touch* t = FindTouch(e.id);
        if (!t) break;
        const bool justBegan = std::find(begunNow.begin(), begunNow.end(), e.id) != begunNow.end();
        const bool deferred = std::find(deferredFingers.begin(), deferredFingers.end(), e.id) != deferredFingers.end();
        // For down, move, up in one batch, the move is applied at once and the touch stays Began;
        // the up waits and gives Ended next frame.
        if (deferred || (e.type != InputEvent::Type::TouchMove && justBegan)) {
          // Keep the end (and whatever this finger does after it) for the next frame, so the
          // beginning is seen on its own.
          carried_.push_back(e);
          if (!deferred) deferredFingers.push_back(e.id);
          break;
        }
        // Moves within a frame add up: x going 960, 970, 980 leaves a delta of 20. The delta must
        // be taken before the position is overwritten.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (e.type == InputEvent::Type::TouchUp) t->phase = TouchPhase::Ended;
        else if (e.type == InputEvent::Type::TouchCancel) t->phase = TouchPhase::Canceled;
        else if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
      }
      case InputEvent::Type::MouseDown:
        mousePosition_ = e.position;
        // The masks have eight bits; a button outside 0 to 7 still moves the pointer but sets
        // nothing.
        if (e.id >= 0 && e.id < 8) {
          mouseDown_ |= static_cast<std::uint8_t>(1u << e.id);
          mouseHeld_ |= static_cast<std::uint8_t>(1u << e.id);
          pressedNow |= static_cast<std::uint8_t>(1u << e.id);
        }
        break;
      case InputEvent::Type::MouseUp:
        // A press and release in one batch read as down and held in this frame, and as up in the
        // next.
        if (e.id >= 0 && e.id < 8 && (pressedNow >> e.id) & 1) {
          carried_.push_back(e);
          break;
        }
        mousePosition_ = e.position;
        if (e.id >= 0 && e.id < 8) {
          mouseUp_ |= static_cast<std::uint8_t>(1u << e.id);
          mouseHeld_ &= static_cast<std::uint8_t>(~(1u << e.id));
        }
        break;
      case InputEvent::Type::MouseMove:
        mousePosition_ = e.position;
        break;
      case InputEvent::Type::KeyDown:
        // A repeated down for a key already held gives no new press edge.
        if (!keyHeld_[Index(e.key)]) keyDown_[Index(e.key)] = true;
        keyHeld_[Index(e.key)] = true;
        break;
      case InputEvent::Type::KeyUp:
        // As with the mouse, the release waits a frame, so the key reads as held in the frame of
        // its press.
        if (keyDown_[Index(e.key)]) {
          carried_.push_back(e);
          break;
        }
        keyHeld_[Index(e.key)] = false;
        keyUp_[Index(e.key)] = true;
        break;
    }
  }
}

}  // namespace engine
