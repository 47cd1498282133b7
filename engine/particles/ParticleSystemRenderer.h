// ParticleSystemRenderer: draws the ParticleSystem on its own object, one quad per particle —
// a sprite (each particle picks one of `sprites` by its seed, so confetti can mix shapes) or a
// plain square — at the particle's size (the sprite's longer side), rotation and colour. Sorts
// like any renderer, at its object's depth; older particles are drawn first.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;
class TypeRegistry;

class ParticleSystemRenderer : public Renderer {
 public:
  std::vector<std::shared_ptr<Sprite>> sprites;  // empty: plain squares

  bool HasContent() const override;
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;

 private:
  const ParticleSystem* system() const;
};

void RegisterParticleSystemRenderer(TypeRegistry& r);

}  // namespace engine
