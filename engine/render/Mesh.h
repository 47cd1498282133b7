// Mesh, MeshFilter, MeshRenderer: a surface of triangles in the object's local space, held by a
// MeshFilter and drawn by the MeshRenderer beside it with its material's "_MainTex" (plain
// "_Color" without one); the "_MainTex" offset and scale move the texture, which repeats.
//
// The renderer keeps the triangles it cut from a mesh (and the mesh's bounds in the world) while
// the mesh, its version, its arrays' sizes and places, the transform and the colours and texture
// mapping stay as they were. Every writer in the engine bumps the version: the filter's setters
// (scene data, copies and animation bindings go through them), Clear and RecalculateBounds. Code
// that writes an array in place without changing its size calls MarkChanged (or
// RecalculateBounds, which moving vertices needs anyway).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;      // three vertex indices per triangle, any winding
  std::vector<Vec2> uv;            // per vertex, texture coordinates with v up; may be empty
  std::vector<Color> colors;       // per vertex; may be empty (white)

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  void RecalculateNormals() {}     // lighting is flat here: nothing to compute
  void Clear();

  // Counts the writes said of the arrays (see the top of this file).
  void MarkChanged() { ++version_; }
  std::uint64_t version() const { return version_; }

 private:
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

// Which mesh, at which version, with its arrays of which sizes where: what a kept result was
// made from, to tell whether the mesh has changed since. The mesh is held weakly (it neither
// lives longer for it nor counts as shared), and a mesh made later is never taken for it.
class MeshSeen {
 public:
  bool Same(const std::shared_ptr<Mesh>& mesh) const;
  void Take(const std::shared_ptr<Mesh>& mesh);

 private:
  struct Arrays {
    const void* data[4] = {};
    std::size_t size[4] = {};
    bool operator==(const Arrays&) const = default;
  };
  static Arrays ArraysOf(const Mesh& m);
  std::weak_ptr<Mesh> mesh_;
  std::uint64_t version_ = 0;
  Arrays arrays_;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> m) { mesh = std::move(m); }

  // Scene data writes the mesh through these (a private copy, so copies of the object do not
  // share a surface that code later changes).
  std::vector<Vec3> Vertices() const { return mesh ? mesh->vertices : std::vector<Vec3>{}; }
  void SetVertices(std::vector<Vec3> v) { Own().vertices = std::move(v); Own().RecalculateBounds(); }
  std::vector<int> Triangles() const { return mesh ? mesh->triangles : std::vector<int>{}; }
  void SetTriangles(std::vector<int> t) { Own().triangles = std::move(t); }
  std::vector<Vec2> Uv() const { return mesh ? mesh->uv : std::vector<Vec2>{}; }
  void SetUv(std::vector<Vec2> u) { Own().uv = std::move(u); }
  std::vector<Color> Colors() const { return mesh ? mesh->colors : std::vector<Color>{}; }
  void SetColors(std::vector<Color> c) { Own().colors = std::move(c); }

 private:
  // The filter's own mesh, counted as changed: the caller writes it.
  Mesh& Own() {
    if (!mesh || mesh.use_count() > 1) mesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh());
    mesh->MarkChanged();
    return *mesh;
  }
};

class MeshRenderer : public Renderer {
 public:
  bool HasContent() const override;
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;

 private:
  // The mesh's triangles cut along the texture's repeats, through `m`, into `list`.
  static void CutTriangles(DrawList& list, const Mesh& mesh, const Mat34& m, Color tint, Vec2 scale, Vec2 offset);
  // The last frame's triangles and world bounds, with what they were made from (bit for bit).
  struct KeptTriangles {
    MeshSeen mesh;
    Mat34 transform;
    Color tint;
    Vec2 uvScale, uvOffset;
    DrawMapping mapping;
    Color listTint;
    DrawPiece piece;
    bool kept = false;
  };
  struct KeptBounds {
    MeshSeen mesh;
    Mat34 transform;
    Bounds bounds;
    bool kept = false;
  };
  mutable KeptTriangles triangles_;
  mutable KeptBounds bounds_;
};

void RegisterMesh(TypeRegistry& r);

}  // namespace engine
