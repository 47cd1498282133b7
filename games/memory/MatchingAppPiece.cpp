// A memory card: flips, the paired flight, the sweep away, and the tap.
#include "games/memory/MatchingAppPiece.h"

#include <cmath>

#include "core/tween/AlphaTween.h"
#include "core/tween/BezierPositionTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "games/memory/MemoryMinigameScreen.h"

namespace quibbo {

namespace {
constexpr float kSwing = 2.5f;       // world units the card first swings away from its partner
constexpr float kMaxSpin = 75.0f;    // degrees either way about z
constexpr float kQuarterTurn = 90.0f;
}  // namespace

// Initialization is done here so the screen can start a dealt card's tweens. The closing
// LateUpdate call picks the side to draw without waiting for the next frame's own call.
void MatchingAppPiece::Awake() {
  alphaTween = gameObject().GetComponent<AlphaTween>();
  rotationTween = gameObject().GetComponent<RotationTween>();
  scaleTween = gameObject().GetComponent<ScaleTween>();
  bezierPositionTween = gameObject().GetComponent<BezierPositionTween>();
  if (alphaTween) alphaTween->Initialize();
  if (rotationTween) rotationTween->Initialize();
  if (scaleTween) scaleTween->Initialize();
  if (bezierPositionTween) bezierPositionTween->Initialize();
  if (face) faceRenderer_ = face->GetComponent<engine::Renderer>();
  if (back) backRenderer_ = back->GetComponent<engine::Renderer>();
  LateUpdate();
}

// The y angle of the flipTween object picks the side: at 60 degrees only the back is drawn, at 120
// only the face, and exactly 90 still counts as the back. Without a flipTween the card counts as
// not turned.
void MatchingAppPiece::LateUpdate() {
  const bool backGone = !back || !back->activeSelf();
  const bool turned = flipTween && std::abs(flipTween->transform().localEulerAngles().y) > kQuarterTurn;
  if (engine::Renderer* f = faceRenderer_.Get()) f->SetEnabled(turned || backGone);
  if (engine::Renderer* b = backRenderer_.Get()) b->SetEnabled(!turned);
}

// Both cards of a pair get the same id, which OpenPiece compares.
void MatchingAppPiece::SetData(MemoryMinigameScreen* parent, int pairId) {
  Parent = parent;
  id = pairId;
  state = false;
}

// The state changes at once, not when the turn ends, so a card turning up already refuses taps and
// one turning back already takes them.
void MatchingAppPiece::Flip(bool faceUp) {
  state = faceUp;
  if (!flipTween) return;
  if (faceUp) flipTween->PlayForward(true);
  else flipTween->PlayBackward(true);
}

void MatchingAppPiece::Hide() {
  if (scaleTween) scaleTween->PlayForward(true);
  if (alphaTween) alphaTween->PlayBackward(true);
  // With the back inactive, LateUpdate draws the face at any angle, so the card can fade out with
  // its picture showing.
  if (back) back->SetActive(false);
}

void MatchingAppPiece::AnimateToOther(const MatchingAppPiece& other) {
  const engine::Vec3 here = transform().localPosition();
  const engine::Vec3 there = other.transform().localPosition();
  if (bezierPositionTween) {
    bezierPositionTween->from = here.xy();
    // For cards at (-3, 1) and (1, 1) the direction is (-1, 0), giving (-2.5, 0) plus a random
    // offset of at most one unit.
    const engine::Vec3 away = (here - there).Normalized();
    bezierPositionTween->control = away.xy() * kSwing + world().random().InsideUnitCircle();
    bezierPositionTween->to = ((here + there) * 0.5f).xy();
    bezierPositionTween->PlayForward(true);
  }
  const float time = FlightTime();
  if (rotationTween) {
    const engine::Vec3 angles = transform().localEulerAngles();
    rotationTween->from = angles;
    // Only z is offset, so the card's x and y angles are kept.
    rotationTween->to = angles + engine::Vec3{0, 0, world().random().Range(-kMaxSpin, kMaxSpin)};
    // Spin and fade take the flight's length so that they end together; without a Bezier tween
    // they keep their own.
    if (bezierPositionTween) rotationTween->playbackTime = time;
    rotationTween->PlayForward(true);
  }
  if (alphaTween) {
    if (bezierPositionTween) alphaTween->playbackTime = time;
    alphaTween->PlayBackward(true);
  }
}

float MatchingAppPiece::FlightTime() const { return bezierPositionTween ? bezierPositionTween->playbackTime : 0.f; }

void MatchingAppPiece::OnPointerPress(const engine::PointerPress&) {
  MemoryMinigameScreen* screen = Parent.Get();
  // A paired card keeps state true until it is destroyed, so it can't be tapped in flight.
  if (!screen || !screen->isOpened || state) return;
  screen->OpenPiece(this);
}

void RegisterMatchingAppPiece(engine::TypeRegistry& r) {
  // Only the authored fields are registered; Awake and SetData fill the rest.
  r.Component<MatchingAppPiece>("MatchingAppPiece")
      .Field("sfx", &MatchingAppPiece::sfx)
      .Field("secondSfx", &MatchingAppPiece::secondSfx)
      .Field("flipTween", &MatchingAppPiece::flipTween)
      .Field("back", &MatchingAppPiece::back)
      .Field("face", &MatchingAppPiece::face);
}

}  // namespace quibbo
