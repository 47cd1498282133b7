// Meshes: bounds, and drawing a filter's triangles through the object's transform.
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/base/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

// The version goes up before the empty check, so results kept from this mesh are dropped even when
// it has no vertices left.
void Mesh::RecalculateBounds() {
  MarkChanged();
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex needs the empty check above; a lone vertex gives a box of no size
  // at that point.
  Vec3 lo = vertices.front(), hi = vertices.front();
  for (const Vec3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
  bounds_ = {};
  // Clearing a vector keeps its storage, so a refill of equal length can have the same addresses
  // and sizes; the version is what tells the two apart.
  MarkChanged();
}

// Addresses and sizes reveal an array that grew, shrank or moved without MarkChanged; values
// overwritten in place leave them equal.
MeshSeen::Arrays MeshSeen::ArraysOf(const Mesh& m) {
  return {{m.vertices.data(), m.triangles.data(), m.uv.data(), m.colors.data()},
          {m.vertices.size(), m.triangles.size(), m.uv.size(), m.colors.size()}};
}

// Null gives false: it can match only an empty handle, which counts as expired, so the mesh is not
// dereferenced.
bool MeshSeen::Same(const std::shared_ptr<Mesh>& mesh) const {
  // The same owner: the weak handle keeps the old one's control block, so no later mesh has it.
  return !mesh_.owner_before(mesh) && !mesh.owner_before(mesh_) && !mesh_.expired() && mesh->version() == version_ &&
         ArraysOf(*mesh) == arrays_;
}

void MeshSeen::Take(const std::shared_ptr<Mesh>& mesh) {
  mesh_ = mesh;
  version_ = mesh->version();
  arrays_ = ArraysOf(*mesh);
}

bool MeshRenderer::HasContent() const {
  const MeshFilter* f = gameObject().GetComponent<MeshFilter>();
  return f && f->mesh && f->mesh->triangles.size() >= 3;
}

// Boxes the transformed vertices themselves, not the mesh's local box, so a rotated mesh gets a
// tight fit. Here bounds_ is the renderer's kept result, not the mesh's own.
Bounds MeshRenderer::bounds() const {
  const MeshFilter* f = gameObject().GetComponent<MeshFilter>();
  if (!f || !f->mesh || f->mesh->vertices.empty()) return Renderer::bounds();
  const Mat34& m = transform().LocalToWorld();
  if (bounds_.kept && bounds_.mesh.Same(f->mesh) && SameBits(bounds_.transform, m)) return bounds_.bounds;
  // An inside-out box: the first vertex replaces both ends, and the check above ensures there is
  // one.
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const Vec3& v : f->mesh->vertices) {
    const Vec3 w = m.MultiplyPoint(v);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  bounds_.mesh.Take(f->mesh);
  bounds_.transform = m;
  bounds_.bounds = Bounds::FromMinMax(lo, hi);
  bounds_.kept = true;
  return bounds_.bounds;
}

void MeshRenderer::Draw(DrawList& list) const {
  const MeshFilter* f = gameObject().GetComponent<MeshFilter>();
  if (!f || !f->mesh) return;
  const Mesh& mesh = *f->mesh;
  const Material* mat = sharedMaterial_.get();
  const Texture* texture = mat ? mat->GetTexture("_MainTex").get() : nullptr;
  Color tint = mat ? mat->GetColor("_Color", Color::White()) : Color::White();
  const MaterialProperties* block = this->block();
  // The block's colour replaces the material's, while its offset is added: 0.25 from the material
  // and 0.5 from the block give 0.75.
  if (block && block->HasColor("_Color")) tint = block->GetColor("_Color");
  const Vec2 scale = mat ? mat->GetTextureScale("_MainTex") : Vec2{1, 1};
  Vec2 offset = mat ? mat->GetTextureOffset("_MainTex") : Vec2{};
  if (block) offset += block->GetTextureOffset("_MainTex");
  const Mat34& m = transform().LocalToWorld();
  // Set on both paths before triangles are added. The texture is not compared below, so a change
  // of texture alone does not cut again.
  list.SetTexture(texture);
  KeptTriangles& k = triangles_;
  // The list's own mapping and tint count too, so drawing under different ones cuts the triangles
  // afresh.
  if (k.kept && k.mesh.Same(f->mesh) && SameBits(k.transform, m) && SameBits(k.tint, tint) && SameBits(k.uvScale, scale) &&
      SameBits(k.uvOffset, offset) && SameBits(k.mapping, list.mapping) && SameBits(k.listTint, list.tint)) {
    list.Add(k.piece);
    return;
  }
  const DrawList::Mark from = list.Here();
  CutTriangles(list, mesh, m, tint, scale, offset);
  // If Keep returns false, the next Draw cuts again, whatever the fields below hold.
  k.kept = list.Keep(from, k.piece);
  k.mesh.Take(f->mesh);
  k.transform = m;
  k.tint = tint;
  k.uvScale = scale;
  k.uvOffset = offset;
  k.mapping = list.mapping;
  k.listTint = list.tint;
}

void MeshRenderer::CutTriangles(DrawList& list, const Mesh& mesh, const Mat34& m, Color tint, Vec2 scale, Vec2 offset) {
  const std::size_t nv = mesh.vertices.size();
  // Leftover indices are ignored: seven make two triangles, as t = 6 fails 8 < 7.
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    Vec2 p[3], uv[3];
    Color c[3];
    bool ok = true;
    for (int k = 0; k < 3; ++k) {
      const int i = mesh.triangles[t + static_cast<std::size_t>(k)];
      // The sign is tested before the cast to unsigned. One bad index drops its whole triangle and
      // the others still draw.
      if (i < 0 || static_cast<std::size_t>(i) >= nv) {
        ok = false;
        break;
      }
      const auto idx = static_cast<std::size_t>(i);
      p[k] = m.MultiplyPoint(mesh.vertices[idx]).xy();
      // A vertex beyond the end of uv takes (0, 0), which scale and offset still move.
      const Vec2 u = idx < mesh.uv.size() ? mesh.uv[idx] : Vec2{};
      // Mesh coordinates have v up; texture rows run down.
      uv[k] = {u.x * scale.x + offset.x, 1 - (u.y * scale.y + offset.y)};
      c[k] = (idx < mesh.colors.size() ? mesh.colors[idx] : Color::White()) * tint;
    }
    if (ok) list.WrappedTriangle(p, uv, c);
  }
}

// The arrays may be set in any order, since indices are checked against the vertices only when
// cutting.
void RegisterMesh(TypeRegistry& r) {
  r.Component<MeshFilter>("MeshFilter")
      .Property<std::vector<Vec3>>("vertices", &MeshFilter::Vertices, &MeshFilter::SetVertices)
      .Property<std::vector<int>>("triangles", &MeshFilter::Triangles, &MeshFilter::SetTriangles)
      .Property<std::vector<Vec2>>("uv", &MeshFilter::Uv, &MeshFilter::SetUv)
      .Property<std::vector<Color>>("colors", &MeshFilter::Colors, &MeshFilter::SetColors);
  r.Component<MeshRenderer, Renderer>("MeshRenderer");
}

}  // namespace engine
