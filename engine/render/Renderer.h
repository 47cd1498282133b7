// Renderer: the base of everything drawn in the world (sprites, lines, trails, meshes, world
// text). Holds what decides draw order and the material; each kind emits its own triangles.
//
// Draw order within a camera, first drawn first:
//   1. sorting layer (lower first), then sorting order (lower first) — of the nearest
//      SortingGroup above the renderer when there is one, the renderer's own otherwise;
//   2. depth: farther from the camera first (larger z; smaller z is nearer and drawn later);
//   3. hierarchy order (depth first, parents before children, siblings in order).
// Inside one sorting group its members sort by their own layer, order, depth and hierarchy.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;
class TypeRegistry;

// Rendering flags some callers set; kept, with no effect in this 2D renderer.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };

// An axis-aligned box in world units.
struct Bounds {
  Vec3 center, extents;  // extents: half the size
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2; }
  bool Contains(Vec3 p) const;
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

class Renderer : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  // The material shared with every renderer that names the same asset (null: the default).
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = false; }
  // This renderer's own material: made on first use as a copy of the shared one (or of the
  // default); later changes touch this renderer only.
  Material& material();
  void SetMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = true; }

  // Per-renderer overrides read over the material's values (the shared material stays as is).
  void SetPropertyBlock(const MaterialProperties& block);
  void GetPropertyBlock(MaterialProperties& out) const;
  const MaterialProperties& propertyBlock() const;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
  bool receiveShadows = false;
  LightProbeUsage lightProbeUsage = LightProbeUsage::Off;

  // Whether there is anything to draw (a sprite, two positions, a mesh...).
  virtual bool HasContent() const { return true; }
  // World-space bounds of what this renderer draws.
  virtual Bounds bounds() const;
  // Appends the triangles in world units; `list.mapping` is the camera's.
  virtual void Draw(DrawList& list) const = 0;
  // The depth used for sorting (world z of the object by default).
  virtual float sortingDepth() const;
  // Asks the memory for what Draw reads beyond the renderer and its transform (a sprite's
  // own data), a few renderers ahead of a frame's walk.
  virtual void PrefetchContent() const {}

 protected:
  // The override block when it holds anything, else null: what drawing reads.
  const MaterialProperties* block() const { return block_ && !block_->empty() ? block_.get() : nullptr; }

  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;

 private:
  // Apart, and only once set: most renderers have none, and a frame walks every renderer.
  std::unique_ptr<MaterialProperties> block_;
};

// Makes every renderer below its object sort as one unit at the group's layer and order.
class SortingGroup : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
};

void RegisterRenderer(TypeRegistry& r);

}  // namespace engine
