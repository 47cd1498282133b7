// FruitController: one food of the feeding game — picked up, dragged with a short lag behind the
// finger, glided home after a failed drop, shrunk and faded when eaten, faded in when dealt.
//
// | state         | collider | shadow | size          | moves                               |
// |---------------|----------|--------|---------------|-------------------------------------|
// | on the table  | on       | shown  | normal        | —                                   |
// | Grabbed+Follow| off      | hidden | grows to held | legs toward the pointer, at z = 1   |
// | Release       | on       | shown  | shrinks       | glides home at `travelSpeed`        |
// | Eaten         | off      | hidden | shrinks       | stays; fades out over 0.3 s         |
// | ResetFruit    | on       | shown  | normal        | fades in over 0.3 s at its new home |
//
// The screen decides when each happens; the speech bubble shows an inert copy.
#pragma once

#include <string>

#include "core/routines/RoutinesBase.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class MatchingMinigameScreen;
class PositionTween;
class ScaleTween;

class FruitController : public RoutinesBase {
 public:
  float travelSpeed = 3;  // world units per second, following and on the way home
  std::string id;         // the food key, also the audio entry that names it
  engine::Ref<engine::GameObject> shadowGO;

  engine::Vec3 origin{};                // home on the table, world
  engine::Vec3 cachedPosition{};        // start of the current follow leg
  engine::Vec3 cachedTargetPosition{};  // end of the current follow leg
  float followTime = 0;                 // seconds the leg lasts
  float timer = 0;                      // seconds spent on the leg
  engine::Ref<MatchingMinigameScreen> appController;
  engine::Ref<PositionTween> positionTween;
  engine::Ref<ScaleTween> scaleTween;
  engine::Ref<AlphaTween> alphaTween;

  engine::Collider2D* collider() const { return _collider.Get(); }
  bool isFollowing() const { return isFollowing_; }

  void Awake() override;
  void Update() override;

  FruitController* Initialize(MatchingMinigameScreen* screen);
  FruitController* MarkOrigin();
  FruitController* SetActive(bool state);
  FruitController* Grabbed();
  FruitController* Follow();
  FruitController* Release();
  FruitController* Return();
  FruitController* Eaten();
  // Seconds; 0 sets the alpha at once without the tween.
  void Show(float time);
  void Hide(float time);
  void ResetFruit();
  void SetShadow(bool state);

 private:
  void SetColliderEnabled(bool state);

  engine::Ref<engine::Collider2D> _collider;
  bool isFollowing_ = false;
};

void RegisterFruitController(engine::TypeRegistry& registry);

}  // namespace quibbo
