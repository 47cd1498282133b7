// Polyline triangulation: quads per segment, joins and caps as fans around the points.
#include "engine/render/LineGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/GrowingRoom.h"
#include "engine/base/SameBits.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Turns a polyline into textured triangles on a draw list. The BuildLine that takes a KeptLine
// compares its inputs with the stored ones and adds the stored piece again when they match;
// otherwise it runs the plain BuildLine and keeps what that appended. The plain one drops repeated
// points, gives each point a texture u, then appends segment quads, corner fillers and round ends,
// in that order. All its triangles go through Emitter, which applies the texture scale and offset.
constexpr float kPi = 3.14159265f;
// The furthest a mitre tip may lie from its point, in half widths. LineRenderer::bounds pads by
// one full width, which just covers 2, so a larger limit needs more padding there.
constexpr float kMiterLimit = 2;  // a sharper corner is bevelled

// A quarter turn counter-clockwise: a line running right, (1, 0), gives (0, 1), its left side,
// which carries v = 0.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

struct Emitter {
  DrawList& list;
  bool wrap;
  Vec2 scale, offset;
  void Tri(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color ca, Color cb, Color cc) {
    // The v offset is subtracted because offsets are written upwards while texture rows run down.
    auto tex = [&](Vec2 u) { return Vec2{u.x * scale.x + offset.x, u.y * scale.y - offset.y}; };
    if (wrap) {
      const Vec2 p[3] = {a, b, c}, uv[3] = {tex(ua), tex(ub), tex(uc)};
      const Color col[3] = {ca, cb, cc};
      list.WrappedTriangle(p, uv, col);
    } else {
      list.Triangle(list.Vertex(a, tex(ua), ca), list.Vertex(b, tex(ub), cb), list.Vertex(c, tex(uc), cc));
    }
  }
  // A fan around `centre` from direction `from` turning by `angle` radians (sign gives the way).
  void Fan(Vec2 centre, float radius, Vec2 from, float angle, int steps, float u, float vEdge, Color c) {
    const int n = std::max(1, steps);
    Vec2 prev = centre + from * radius;
    for (int k = 1; k <= n; ++k) {
      // Each angle is measured from the start direction, not from the last step, so rounding does
      // not add up. A half turn in 4 steps puts rim points at 45, 90, 135 and 180 degrees.
      const float a = angle * static_cast<float>(k) / static_cast<float>(n);
      const Vec2 d{from.x * std::cos(a) - from.y * std::sin(a), from.x * std::sin(a) + from.y * std::cos(a)};
      const Vec2 next = centre + d * radius;
      Tri(centre, prev, next, {u, 0.5f}, {u, vEdge}, {u, vEdge}, c, c, c);
      prev = next;
    }
  }
};

bool SamePoints(const std::vector<LinePoint>& a, const std::vector<LinePoint>& b) {
  static_assert(sizeof(LinePoint) == sizeof(Vec2) + sizeof(float) + sizeof(Color), "no padding to compare");
  // data() of an empty vector may be null, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(LinePoint)) == 0);
}

bool SameStyle(const LineStyle& a, const LineStyle& b) {
  return a.cornerVertices == b.cornerVertices && a.capVertices == b.capVertices && a.loop == b.loop &&
         a.textureMode == b.textureMode && SameBits(a.uvScale, b.uvScale) && SameBits(a.uvOffset, b.uvOffset);
}

}  // namespace

void BuildLine(DrawList& list, const std::vector<LinePoint>& points, const LineStyle& style, KeptLine& kept) {
  if (kept.kept && SamePoints(kept.points, points) && SameStyle(kept.style, style) && SameBits(kept.mapping, list.mapping) &&
      SameBits(kept.tint, list.tint)) {
    list.Add(kept.piece);
    return;
  }
  // Marks the list's end before building, so that Keep takes this line's triangles and no earlier
  // ones.
  const DrawList::Mark from = list.Here();
  BuildLine(list, points, style);
  // When Keep returns false, the next call builds afresh. The points are stored as they came in,
  // repeats included, because that is what the next call compares.
  kept.kept = list.Keep(from, kept.piece);
  ReserveGrowing(kept.points, points.size());
  kept.points.assign(points.begin(), points.end());
  kept.style = style;
  kept.mapping = list.mapping;
  kept.tint = list.tint;
}

void BuildLine(DrawList& list, const std::vector<LinePoint>& in, const LineStyle& style) {
  // Drop repeated points: they have no direction.
  thread_local std::vector<LinePoint> pts;
  pts.clear();
  // The distance is taken from the last point kept, and 1e-10 is a squared length (0.00001 units),
  // so tiny steps add up until one is kept. Of repeated points the first one's width and colour
  // stay.
  for (const LinePoint& p : in)
    if (pts.empty() || (p.position - pts.back().position).SqrLength() > 1e-10f) pts.push_back(p);
  // Two distinct points cannot enclose anything, so they are drawn as an open line and may have
  // caps.
  const bool loop = style.loop && pts.size() > 2;
  if (loop) pts.push_back(pts.front());
  if (pts.size() < 2) return;

  // Texture u per point.
  thread_local std::vector<float> u;
  ReserveGrowing(u, pts.size());
  u.assign(pts.size(), 0);
  float total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) total += Vec2::Distance(pts[i].position, pts[i - 1].position);
  float run = 0;
  const std::size_t segments = pts.size() - 1;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i > 0) run += Vec2::Distance(pts[i].position, pts[i - 1].position);
    // For points at x = 0, 1 and 4, Stretch gives u = 0, 0.25, 1; Tile 0, 1, 4;
    // DistributePerSegment 0, 0.5, 1; RepeatPerSegment 0, 1, 2.
    switch (style.textureMode) {
      case LineTextureMode::Stretch: u[i] = total > 0 ? run / total : 0; break;
      case LineTextureMode::Tile: u[i] = run; break;
      case LineTextureMode::DistributePerSegment: u[i] = static_cast<float>(i) / static_cast<float>(segments); break;
      case LineTextureMode::RepeatPerSegment: u[i] = static_cast<float>(i); break;
    }
  }
  const bool wrap = style.textureMode == LineTextureMode::Tile || style.textureMode == LineTextureMode::RepeatPerSegment ||
                    style.uvScale != Vec2{1, 1} || style.uvOffset != Vec2{};
  Emitter e{list, wrap, style.uvScale, style.uvOffset};

  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const LinePoint &a = pts[i], &b = pts[i + 1];
    const Vec2 n = Perp((b.position - a.position).Normalized());
    const Vec2 a0 = a.position - n * (a.width * 0.5f), a1 = a.position + n * (a.width * 0.5f);
    const Vec2 b0 = b.position - n * (b.width * 0.5f), b1 = b.position + n * (b.width * 0.5f);
    e.Tri(a0, b0, b1, {u[i], 1}, {u[i + 1], 1}, {u[i + 1], 0}, a.color, b.color, b.color);
    e.Tri(a0, b1, a1, {u[i], 1}, {u[i + 1], 0}, {u[i], 0}, a.color, b.color, a.color);
  }

  // Corners: fill the wedge on the outer side of every inner point (and the loop's seam).
  // With a loop the last point repeats the first, and the seam corner is point 0.
  for (std::size_t j = loop ? 0 : 1; j + 1 < pts.size(); ++j) {
    // In a loop the last point equals point 0, so the one before the seam is the second last;
    // using the last would give a zero direction.
    const std::size_t prev = j == 0 ? pts.size() - 2 : j - 1, next = j + 1;
    const LinePoint& p = pts[j];
    const Vec2 d0 = (p.position - pts[prev].position).Normalized(), d1 = (pts[next].position - p.position).Normalized();
    const float cross = d0.x * d1.y - d0.y * d1.x;
    // The dot product tells straight on from doubling back: both have a cross product near 0, but
    // a line that turns back still needs its corner filled.
    if (std::fabs(cross) < 1e-5f && Vec2::Dot(d0, d1) > 0) continue;  // straight on
    const float side = cross > 0 ? -1.f : 1.f;  // the outer side turns away from the bend
    const Vec2 n0 = Perp(d0) * side, n1 = Perp(d1) * side;
    const float r = p.width * 0.5f;
    const float vEdge = side > 0 ? 0.f : 1.f;
    if (style.cornerVertices > 0) {
      // From n0 to n1 the turn has the bend's sign (rotating both normals keeps the cross product).
      const float angle = std::acos(std::clamp(Vec2::Dot(n0, n1), -1.f, 1.f));
      e.Fan(p.position, r, n0, cross > 0 ? angle : -angle, style.cornerVertices, u[j], vEdge, p.color);
      continue;
    }
    const Vec2 m = (n0 + n1).Normalized();
    const float cosHalf = Vec2::Dot(m, n0);
    const Vec2 a = p.position + n0 * r, b = p.position + n1 * r;
    const Vec2 c{u[j], 0.5f}, edge{u[j], vEdge};
    // cosHalf is the cosine of half the turn. A 90 degree bend gives 0.707 and a tip 1.41 half
    // widths out; from a 120 degree turn on, cosHalf is at most 0.5 and one flat triangle closes
    // the gap.
    if (cosHalf > 1 / kMiterLimit) {
      const Vec2 tip = p.position + m * (r / cosHalf);
      e.Tri(p.position, a, tip, c, edge, edge, p.color, p.color, p.color);
      e.Tri(p.position, tip, b, c, edge, edge, p.color, p.color, p.color);
    } else {
      e.Tri(p.position, a, b, c, edge, edge, p.color, p.color, p.color);
    }
  }

  // Round caps: half turns around the two ends.
  if (!loop && style.capVertices > 0) {
    const LinePoint &s = pts.front(), &t = pts.back();
    const Vec2 ds = (pts[1].position - s.position).Normalized(), dt = (t.position - pts[pts.size() - 2].position).Normalized();
    // Both fans turn counter-clockwise, so the first starts on the left side and swings behind the
    // line, and the second starts on the right and swings ahead of it.
    e.Fan(s.position, s.width * 0.5f, Perp(ds), kPi, style.capVertices, u.front(), 0, s.color);
    e.Fan(t.position, t.width * 0.5f, -Perp(dt), kPi, style.capVertices, u.back(), 1, t.color);
  }
}

}  // namespace engine
