// Translation of SDL's input events into the engine's input frame.
#include "engine/platform/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace engine {

// Turns SDL events into engine events, with positions flipped to a bottom-left origin and made
// relative to viewOrigin_. fingers_ and mouseTouching_ carry state from one Handle call to the
// next: they remember which touches were reported as down, so that later moves, lifts and cancels
// refer to a touch already announced.
Key SdlInput::KeyOf(SDL_Scancode code) {
  // Works by offset, so Key must keep its letters contiguous and in order: SDL_SCANCODE_C is 2
  // past A and gives Key::A + 2.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  switch (code) {
    // SDL numbers 0 after 9, so the run from 1 to 9 above cannot cover it.
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

int SdlInput::FingerId(SDL_FingerID finger, bool allocate) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return kUnknownFinger;
  int id = 0;
  // Finds the lowest free id: with 0 and 2 in use, 0 is taken and 1 is returned.
  for (;;) {
    bool taken = false;
    for (const auto& [f, used] : fingers_) taken |= used == id;
    if (!taken) break;
    ++id;
  }
  fingers_[finger] = id;
  return id;
}

void SdlInput::Handle(const SDL_Event& e, Input& input, Vec2 screen, float scale) {
  using T = InputEvent::Type;
  // SDL counts y downwards from the top: with a screen 1000 high and scale 2, y = 100 becomes 1000
  // - 200 = 800.
  auto mousePoint = [&](int x, int y) { return Vec2{x * scale, screen.y - y * scale} - viewOrigin_; };
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id == kUnknownFinger) return;  // a move or lift of a finger we never saw go down
      InputEvent ev;
      ev.type = e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
      ev.id = id;
      // Finger coordinates run from 0 to 1, so they need the screen size but not the scale.
      ev.position = Vec2{e.tfinger.x * screen.x, (1 - e.tfinger.y) * screen.y} - viewOrigin_;
      input.Push(ev);
      // Erased only after the lift is pushed, which frees the id for the next finger.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      InputEvent ev;
      ev.type = down ? T::MouseDown : T::MouseUp;
      ev.id = button;
      ev.position = mousePoint(e.button.x, e.button.y);
      input.Push(ev);
      // Comparing with mouseTouching_ keeps touch downs and ups paired: after a focus loss has
      // cancelled the touch, the late button release pushes MouseUp but no TouchUp.
      if (button == 0 && e.button.which != SDL_TOUCH_MOUSEID && down != mouseTouching_) {
        mouseTouching_ = down;
        input.Push({down ? T::TouchDown : T::TouchUp, kMouseFingerId, ev.position, Key::Unknown});
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      const Vec2 p = mousePoint(e.motion.x, e.motion.y);
      input.Push({T::MouseMove, 0, p, Key::Unknown});
      if (mouseTouching_ && e.motion.which != SDL_TOUCH_MOUSEID) input.Push({T::TouchMove, kMouseFingerId, p, Key::Unknown});
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const Key k = KeyOf(e.key.keysym.scancode);
      if (k == Key::Unknown) return;
      input.Push({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, 0, {}, k});
      return;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Once fingers_ is cleared, further moves or lifts of these fingers are unknown and get
        // dropped, so no event follows the cancel.
        for (const auto& [f, id] : fingers_) input.Push({T::TouchCancel, id, {}, Key::Unknown});
        fingers_.clear();
        if (mouseTouching_) input.Push({T::TouchCancel, kMouseFingerId, {}, Key::Unknown});
        mouseTouching_ = false;
      }
      return;
    default:
      return;
  }
}

}  // namespace engine
