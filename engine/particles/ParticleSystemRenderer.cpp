// Particle quads.
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialQuad.h"

namespace engine {

// Turns the live particles of the ParticleSystem on the same object into quads. The system is
// looked up again on each call, so nothing is cached here, and without one there is no content, no
// drawing and only the base bounds. Position, size and colour come from the system's own
// functions, so the bounds and the drawn quads follow the same over-life changes.
const ParticleSystem* ParticleSystemRenderer::system() const { return gameObject().GetComponent<ParticleSystem>(); }

bool ParticleSystemRenderer::HasContent() const {
  const ParticleSystem* s = system();
  return s && s->particleCount() > 0;
}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* s = system();
  // With no particles the loop below would leave its inverted start values in place, so the base
  // class answers instead.
  if (!s || s->particles().empty()) return Renderer::bounds();
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const Particle& p : s->particles()) {
    const Vec3 w = s->WorldPosition(p);
    // Half a diagonal covers the quad at any rotation.
    const float r = s->SizeOf(p) * 0.7072f;
    lo = {std::min(lo.x, w.x - r), std::min(lo.y, w.y - r), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x + r), std::max(hi.y, w.y + r), std::max(hi.z, w.z)};
  }
  return Bounds::FromMinMax(lo, hi);
}

void ParticleSystemRenderer::Draw(DrawList& list) const {
  const ParticleSystem* s = system();
  if (!s) return;
  float largest = 0;
  for (const Particle& p : s->particles()) {
    // With 3 sprites, seed 7 picks index 1, the same one each frame while the list keeps its
    // length. A null entry draws the plain quad.
    const Sprite* sprite = sprites.empty() ? nullptr : sprites[p.seed % sprites.size()].get();
    MaterialQuad q = sprite ? MaterialQuad::ForSprite(*sprite) : MaterialQuad{};
    const float size = s->SizeOf(p);
    Vec2 extent{size, size};
    if (sprite && sprite->size().x > 0 && sprite->size().y > 0) {
      const Vec2 ss = sprite->size();
      // A 2 by 1 sprite at size 3 becomes 3 by 1.5.
      extent = ss.x >= ss.y ? Vec2{size, size * ss.y / ss.x} : Vec2{size * ss.x / ss.y, size};
    }
    // One maximum serves all the sprites: at 100 pixels per unit, a largest side of 2 and a
    // 50-wide rect request scale 4.
    largest = std::max(largest, std::max(extent.x, extent.y));
    const float a = p.rotation * kDegToRad, c = std::cos(a), sn = std::sin(a);
    q.axisX = Vec2{c, sn} * extent.x;
    q.axisY = Vec2{-sn, c} * extent.y;
    // The origin is a corner, so stepping back half of each axis keeps the particle's position at
    // the quad's centre.
    q.origin = s->WorldPosition(p).xy() - q.axisX * 0.5f - q.axisY * 0.5f;
    q.color = s->ColorOf(p);
    DrawMaterialQuad(list, q, sharedMaterial_.get(), block());
  }
  // SVG sprites are rasterised for the largest size they are shown at.
  for (const auto& sprite : sprites)
    if (sprite && sprite->texture && sprite->rect.height > 0)
      sprite->texture->RequestScale(list.mapping.PixelsPerUnit() * largest / std::max(sprite->rect.width, sprite->rect.height));
}

void RegisterParticleSystemRenderer(TypeRegistry& r) {
  r.Component<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer").Field("sprites", &ParticleSystemRenderer::sprites);
}

}  // namespace engine
