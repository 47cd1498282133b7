// Registering the animation module.
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

// Makes clips and controllers loadable and exposes Animator's fields and methods by name.
void RegisterAnimation(World& world) {
  RegisterAnimationClipLoader(world.assets());
  RegisterAnimatorControllerLoader(world.assets());
  // Clip files and event bindings use these names, so renaming one breaks data that mentions it.
  // "Play" is bound to PlayState, and the cast picks SetTrigger's overload by name over the one by
  // hash.
  world.types()
      .Component<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
      .Method("Play", &Animator::PlayState)
      .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Rebind", &Animator::Rebind);
}

}  // namespace engine
