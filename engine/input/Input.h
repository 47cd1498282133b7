// Input: this frame's touches, mouse and keys. Real devices and tests feed it through the same
// Push(); the frame loop turns what was pushed into the frame's state at its first step.
//
// Events that begin and end between two frames are never lost: a touch or a button that goes
// down and up before a frame reads down in that frame and up in the next.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // pixels, origin at the bottom left of the screen
  Vec2 deltaPosition;  // pixels moved since the last frame
};

// Keys the game reads. Escape doubles as the platform's back key.
enum class Key : std::uint8_t {
  Unknown, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, F11,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Count
};

struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp };
  Type type = Type::MouseMove;
  int id = 0;  // finger id, or mouse button (0 left, 1 right, 2 middle)
  Vec2 position;
  Key key = Key::Unknown;
};

class Input {
 public:
  Input();
  void Push(const InputEvent& e) { queue_.push_back(e); }
  // Called by the frame loop once per frame, before anything reads input.
  void BeginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

  bool GetMouseButtonDown(int button) const { return Bit(mouseDown_, button); }
  bool GetMouseButton(int button) const { return Bit(mouseHeld_, button); }
  bool GetMouseButtonUp(int button) const { return Bit(mouseUp_, button); }
  Vec2 mousePosition() const { return mousePosition_; }

  bool GetKeyDown(Key k) const { return keyDown_[Index(k)]; }
  bool GetKey(Key k) const { return keyHeld_[Index(k)]; }
  bool GetKeyUp(Key k) const { return keyUp_[Index(k)]; }

  // Screen size in pixels, kept up to date by the platform (or a test).
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

 private:
  static bool Bit(std::uint8_t mask, int b) { return b >= 0 && b < 8 && (mask >> b) & 1; }
  static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
  Touch* FindTouch(int id);

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> carried_;  // ends that arrived in the same batch as their beginning
  std::vector<InputEvent> batch_;    // reused every frame
  std::vector<int> begunNow_, deferredFingers_;
  std::vector<Touch> touches_;
  std::uint8_t mouseDown_ = 0, mouseHeld_ = 0, mouseUp_ = 0;
  Vec2 mousePosition_;
  bool keyDown_[static_cast<std::size_t>(Key::Count)] = {};
  bool keyHeld_[static_cast<std::size_t>(Key::Count)] = {};
  bool keyUp_[static_cast<std::size_t>(Key::Count)] = {};
  Vec2 screenSize_{1920, 1080};
};

}  // namespace engine
