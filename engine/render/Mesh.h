// Mesh, MeshFilter, MeshRenderer: a surface of triangles in the object's local space, held by a
// MeshFilter and drawn by the MeshRenderer beside it with its material's "_MainTex" (plain
// "_Color" without one); the "_MainTex" offset and scale move the texture, which repeats.
#pragma once

#include <memory>
#include <vector>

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

 private:
  Bounds bounds_;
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
  Mesh& Own() {
    if (!mesh || mesh.use_count() > 1) mesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh());
    return *mesh;
  }
};

class MeshRenderer : public Renderer {
 public:
  bool HasContent() const override;
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;
};

void RegisterMesh(TypeRegistry& r);

}  // namespace engine
