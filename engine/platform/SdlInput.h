// SdlInput: SDL events into engine::Input::Push — touches, mouse, keys — in screen pixels with
// the origin at the bottom left.
//
// | SDL event                              | pushed                                            |
// |----------------------------------------|---------------------------------------------------|
// | finger down / motion / up              | touch with a small id (0, 1, ... lowest free),    |
// |                                        | normalised position × screen size                 |
// | mouse button (a real mouse)            | mouse button; the left button also as the touch   |
// |                                        | kMouseFingerId, so touch games play with a mouse  |
// | mouse motion (a real mouse)            | mouse move; touch move while the left is held     |
// | mouse events SDL makes from a touch    | mouse state only: the touch itself already counts |
// |   (which == SDL_TOUCH_MOUSEID)         |                                                   |
// | touch events SDL makes from the mouse  | ignored (the mouse already counts)                |
// | key down / up                          | key; the platform back key (AC_BACK) as Escape    |
// | window lost focus                      | every held touch cancelled                        |
#pragma once

#include <SDL2/SDL_events.h>

#include <map>

#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace engine {


class SdlInput {
 public:
  // The touch id the left mouse button arrives as. Real fingers get ids 0, 1, 2...
  static constexpr int kMouseFingerId = -1;

  // `windowToPixels` scales window coordinates to the renderer's pixels (high-DPI screens).
  void Handle(const SDL_Event& e, Input& input, Vec2 screenPixels, float windowToPixels);
  // Where the game's view starts on the screen (pixels from the bottom left; a letterbox moves
  // it up): positions are handed on relative to it.
  void SetViewOrigin(Vec2 origin) { viewOrigin_ = origin; }
  static Key KeyOf(SDL_Scancode code);

 private:
  static constexpr int kUnknownFinger = -2;
  // The engine id of an SDL finger; a new one when `allocate`, else kUnknownFinger if unseen.
  int FingerId(SDL_FingerID finger, bool allocate);
  std::map<SDL_FingerID, int> fingers_;
  bool mouseTouching_ = false;
  Vec2 viewOrigin_;
};

}  // namespace engine
