// MatchingAppPiece: one card of the memory game. It turns face up when tapped (through its
// screen's rules), turns back after a mismatch, flies to its partner spinning and fading when
// the pair is found, and shrinks away when the table is cleared.
//
// | moment                    | state | what shows                                          |
// |---------------------------|-------|-----------------------------------------------------|
// | dealt (scale 0)           | false | grows and fades in with the opening sweep           |
// | tapped (screen open)      | true  | `flipTween` forward: the card turns to its face     |
// | mismatch, 0.6 s later     | false | `flipTween` backward                                |
// | paired (AnimateToOther)   | true  | flies to the midpoint, spins, shrinks, fades        |
// | Hide() (table cleared)    | any   | shrinks and fades; the back goes                    |
//
// The card has two sides: while `flipTween`'s object is turned less than a quarter round only
// the back is drawn, past it only the face (once the back is gone, the face always). So a card
// fading in or out never lets its picture show through its back.
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PointerPress.h"

namespace engine {
class Renderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class BezierPositionTween;
class MemoryMinigameScreen;
class RotationTween;
class ScaleTween;

class MatchingAppPiece : public engine::Behaviour, public engine::PointerPressReceiver {
 public:
  std::string sfx;        // the word for the picture, spoken when the pair is found
  std::string secondSfx;  // the sound that follows the word (the animal's call)
  engine::Ref<RotationTween> flipTween;  // forward: face up; backward: face down
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> face;  // the picture, drawn only when it is the side in view

  engine::Ref<MemoryMinigameScreen> Parent;
  engine::Ref<AlphaTween> alphaTween;
  engine::Ref<RotationTween> rotationTween;
  engine::Ref<ScaleTween> scaleTween;
  engine::Ref<BezierPositionTween> bezierPositionTween;
  int id = 0;
  bool state = false;

  // Finds and initializes the four tweens on the card's own object.
  void Awake() override;

  void SetData(MemoryMinigameScreen* parent, int pairId);
  void Flip(bool faceUp);
  void Hide();
  // The paired flight toward `other`: both meet at their midpoint, each swinging away first.
  void AnimateToOther(const MatchingAppPiece& other);
  // The flight's length in seconds (the Bezier tween's playback time; 0 without one).
  float FlightTime() const;

  void OnPointerPress(const engine::PointerPress& press) override;
  // Shows the side in view.
  void LateUpdate() override;

 private:
  engine::Ref<engine::Renderer> faceRenderer_;
  engine::Ref<engine::Renderer> backRenderer_;
};

void RegisterMatchingAppPiece(engine::TypeRegistry& registry);

}  // namespace quibbo
