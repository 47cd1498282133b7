// A piece's surface from its outline: ear clipping per path.
#include "games/coloring/PolygonMesh2D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace quibbo {

namespace {
// Cuts each path of a polygon collider into triangles and gives the joined mesh to the mesh
// filter. Start lets Build run once; Build calls Triangulate path by path and appends the results
// to one vertex list and one index list. The cutting rests on the sign of Cross, positive when a,
// b, c turn left, which is why the outline is first put in counter-clockwise order.
float Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Holds for a counter-clockwise a, b, c only; a point on an edge counts as inside.
bool Inside(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

std::vector<int> PolygonMesh2D::Triangulate(const std::vector<engine::Vec2>& points, int offset) {
  std::vector<int> out;
  const int n = static_cast<int>(points.size());
  if (n < 3) return out;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const engine::Vec2 a = points[static_cast<std::size_t>(i)], b = points[static_cast<std::size_t>((i + 1) % n)];
    // Sums twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2, and the reverse
    // order gives -2.
    area += a.x * b.y - b.x * a.y;
  }
  // Work counter-clockwise whatever the authored winding.
  std::vector<int> ring(static_cast<std::size_t>(n));
  // A clockwise outline of four points is read as 3, 2, 1, 0; the indices still refer to the
  // caller's order.
  for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = area >= 0 ? i : n - 1 - i;
  out.reserve(static_cast<std::size_t>(3 * (n - 2)));
  auto at = [&](std::size_t k) { return points[static_cast<std::size_t>(ring[k])]; };
  std::size_t guard = 0;
  std::size_t i = 0;
  // The guard counts failed corners in a row, so a full round without an ear ends the loop.
  while (ring.size() > 3 && guard < ring.size()) {
    const std::size_t m = ring.size();
    const std::size_t prev = (i + m - 1) % m, next = (i + 1) % m;
    const engine::Vec2 a = at(prev), b = at(i), c = at(next);
    bool ear = Cross(a, b, c) > 0;
    for (std::size_t k = 0; ear && k < m; ++k) {
      if (k == prev || k == i || k == next) continue;
      const engine::Vec2 p = at(k);
      // A repeated point lying on a corner would pass the inclusive Inside test and block a valid
      // ear.
      if (p == a || p == b || p == c) continue;
      if (Inside(p, a, b, c)) ear = false;
    }
    if (ear) {
      out.push_back(ring[prev] + offset);
      out.push_back(ring[i] + offset);
      out.push_back(ring[next] + offset);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      guard = 0;
      // Go on from the next corner but one: ears taken round the outline, not all from one
      // corner, give triangles of a fair shape instead of a fan of slivers (which rasterise badly).
      i = ring.empty() ? 0 : (i + 1) % ring.size();
    } else {
      ++guard;
      i = (i + 1) % m;
    }
  }
  // Four points give one ear and this last triangle, six indices in all. If the guard ended the
  // loop with more corners left, they stay uncut.
  if (ring.size() == 3) {
    out.push_back(ring[0] + offset);
    out.push_back(ring[1] + offset);
    out.push_back(ring[2] + offset);
  }
  return out;
}

void PolygonMesh2D::Start() {
  if (initialized) return;
  initialized = true;
  Build();
}

void PolygonMesh2D::Build() {
  if (!polygon) polygon = gameObject().GetComponent<engine::PolygonCollider2D>();
  if (!meshFilter) meshFilter = gameObject().GetComponent<engine::MeshFilter>();
  if (!polygon || !meshFilter) return;
  auto mesh = std::make_shared<engine::Mesh>();
  for (int p = 0; p < polygon->pathCount(); ++p) {
    const std::vector<engine::Vec2> path = polygon->GetPath(p);
    // The offset is the vertex count before this path is added: after a first path of four points,
    // the second path's indices start at 4.
    const auto triangles = Triangulate(path, static_cast<int>(mesh->vertices.size()));
    for (const engine::Vec2 v : path) mesh->vertices.push_back({v.x, v.y, zPosition});
    mesh->triangles.insert(mesh->triangles.end(), triangles.begin(), triangles.end());
  }
  mesh->RecalculateBounds();
  const engine::Vec3 size = mesh->bounds().size();
  // The bounds' minimum is not subtracted, so x from -1 to 1 over a width of 2 gives u from -0.5
  // to 0.5. A flat axis gives 0.
  for (const engine::Vec3& v : mesh->vertices)
    mesh->uv.push_back({size.x != 0 ? v.x / size.x : 0.f, size.y != 0 ? v.y / size.y : 0.f});
  meshFilter->SetMesh(std::move(mesh));
}

void RegisterPolygonMesh2D(engine::TypeRegistry& r) {
  r.Component<PolygonMesh2D>("PolygonMesh2D")
      .Field("polygon", &PolygonMesh2D::polygon)
      .Field("meshFilter", &PolygonMesh2D::meshFilter)
      .Field("pathIndex", &PolygonMesh2D::pathIndex)
      .Field("zPosition", &PolygonMesh2D::zPosition);
}

}  // namespace quibbo
