// Drawing a picture through the named material effects: scroll, fill ranges, radial fill and
// the outline glow. Everything is cut in picture space (s, t in 0..1 from the bottom left) and
// mapped to the caller's space only when emitted.
#include "engine/render/MaterialQuad.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/PolygonClip.h"

namespace engine {
namespace {


struct Params {
  const Material* material;
  const MaterialProperties* overrides;
  float Float(const char* name, float fallback) const {
    if (overrides) return overrides->FloatOr(material, name, fallback);
    return material ? material->GetFloat(name, fallback) : fallback;
  }
  bool Has(const char* name) const {
    return (overrides && overrides->HasFloat(name)) || (material && material->HasFloat(name));
  }
  Vec2 Offset() const {
    Vec2 o = material ? material->GetTextureOffset("_MainTex") : Vec2{};
    if (overrides) o += overrides->GetTextureOffset("_MainTex");
    return o;
  }
  Vec2 Scale() const { return material ? material->GetTextureScale("_MainTex") : Vec2{1, 1}; }
};

// The picture's visible pieces in picture space: the unit square cut by the fill ranges and,
// with a radial fill, into wedges of at most a quarter turn (each convex).
// Polygons kept from call to call, so that a steady frame allocates nothing: the first `count`
// are this quad's.
struct Pieces {
  std::vector<ClipPolygon> polygons;
  std::size_t count = 0;
  ClipPolygon& Next() {
    if (count == polygons.size()) polygons.emplace_back();
    return polygons[count++];
  }
  std::span<const ClipPolygon> used() const { return {polygons.data(), count}; }
};

struct Scratch {
  ClipPolygon square = {{{}, {}, {}, {0, 0}}, {{}, {}, {}, {1, 0}}, {{}, {}, {}, {1, 1}}, {{}, {}, {}, {0, 1}}};
  ClipPolygon a, b;
  Pieces pieces;
};

void VisiblePieces(const Params& prm, Scratch& s) {
  const ClipPolygon& square = s.square;
  ClipPolygon &a = s.a, &b = s.b;
  Pieces& pieces = s.pieces;
  pieces.count = 0;
  const float hf = prm.Float("_HorizontalFrom", 0), ht = prm.Float("_HorizontalTo", 1);
  const float vf = prm.Float("_VerticalFrom", 0), vt = prm.Float("_VerticalTo", 1);
  ClipHalfPlane(square, {1, 0}, hf, a);
  ClipHalfPlane(a, {-1, 0}, -ht, b);
  ClipHalfPlane(b, {0, 1}, vf, a);
  ClipHalfPlane(a, {0, -1}, -vt, b);
  if (b.size() < 3) return;
  const float fill = prm.Has("_Progress") ? Clamp01(prm.Float("_Progress", kTwoPi) / kTwoPi) : 1;
  if (fill <= 0) return;
  if (fill >= 1) {
    pieces.Next() = b;
    return;
  }
  // Clockwise from 12 o'clock around the centre: direction at angle θ is (sin θ, cos θ).
  const float end = fill * kTwoPi;
  const Vec2 centre{0.5f, 0.5f};
  for (float start = 0; start < end; start += kTwoPi / 4) {
    const float stop = std::min(end, start + kTwoPi / 4);
    // Inside the wedge: right of the start ray and left of the stop ray (clockwise sweep).
    const Vec2 n0{std::cos(start), -std::sin(start)}, n1{-std::cos(stop), std::sin(stop)};
    ClipHalfPlane(b, n0, Vec2::Dot(n0, centre), a);
    ClipPolygon& w = pieces.Next();
    ClipHalfPlane(a, n1, Vec2::Dot(n1, centre), w);
    if (w.size() < 3) --pieces.count;
  }
}

void Emit(DrawList& list, const MaterialQuad& q, std::span<const ClipPolygon> pieces, Vec2 shift, Color color,
          Vec2 offset, Vec2 scale) {
  const bool wrap = offset != Vec2{} || scale != Vec2{1, 1};
  for (const ClipPolygon& poly : pieces) {
    Vec2 p[16], uv[16];
    const std::size_t n = std::min<std::size_t>(poly.size(), 16);
    for (std::size_t i = 0; i < n; ++i) {
      const Vec2 st = poly[i].q;
      p[i] = q.origin + q.axisX * st.x + q.axisY * st.y + shift;
      const float s = q.flipX ? 1 - st.x : st.x, t = q.flipY ? 1 - st.y : st.y;
      uv[i] = {Lerp(q.uvMin.x, q.uvMax.x, s), Lerp(q.uvMax.y, q.uvMin.y, t)};
      // Offsets are written v-up, as the game thinks of them; texture rows run down.
      if (wrap) uv[i] = {uv[i].x * scale.x + offset.x, uv[i].y * scale.y - offset.y};
    }
    const Color c[3] = {color, color, color};
    for (std::size_t k = 2; k < n; ++k) {
      const Vec2 tp[3] = {p[0], p[k - 1], p[k]}, tuv[3] = {uv[0], uv[k - 1], uv[k]};
      if (wrap) {
        list.WrappedTriangle(tp, tuv, c);
      } else {
        list.Triangle(list.Vertex(tp[0], tuv[0], color), list.Vertex(tp[1], tuv[1], color), list.Vertex(tp[2], tuv[2], color));
      }
    }
  }
}

void EmitOutline(DrawList& list, const MaterialQuad& q, std::span<const ClipPolygon> pieces, const Params& prm,
                 Vec2 offset, Vec2 scale) {
  const float intensity = prm.Float("_Intensity", 0);
  if (intensity <= 0 || !q.texture) return;
  const Color oc = prm.material->GetColor("_OutlineColor", {0, 0, 0, 1});
  const float side = std::min(std::sqrt(q.axisX.SqrLength()), std::sqrt(q.axisY.SqrLength()));
  const float border = std::max(0.f, prm.Float("_OutlineBorder", 1.15f) - 1) * 0.5f * side;
  const float blur = std::max(0.f, prm.Float("_BlurSize", 0.03f)) * side;
  const float alpha = Clamp01(intensity) * oc.a * q.color.a;
  struct Ring { float radius, alpha; };
  const Ring rings[] = {{border * 0.5f, alpha}, {border, alpha}, {border + blur * 0.5f, alpha * 0.35f}, {border + blur, alpha * 0.15f}};
  list.SetTexture(q.texture, true);
  for (const Ring& r : rings) {
    if (r.radius <= 0 || r.alpha <= 0) continue;
    for (int k = 0; k < 12; ++k) {
      const float a = kTwoPi * static_cast<float>(k) / 12;
      Emit(list, q, pieces, {std::cos(a) * r.radius, std::sin(a) * r.radius}, {oc.r, oc.g, oc.b, r.alpha}, offset, scale);
    }
  }
}

}  // namespace

MaterialQuad MaterialQuad::ForSprite(const Sprite& sprite) {
  MaterialQuad q;
  const Vec2 lo = sprite.min(), size = sprite.size();
  q.origin = lo;
  q.axisX = {size.x, 0};
  q.axisY = {0, size.y};
  q.texture = sprite.texture.get();
  if (q.texture && q.texture->width() > 0 && q.texture->height() > 0) {
    const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
    q.uvMin = {sprite.rect.x / w, sprite.rect.y / h};
    q.uvMax = {(sprite.rect.x + sprite.rect.width) / w, (sprite.rect.y + sprite.rect.height) / h};
  }
  return q;
}

namespace {
bool Plain(const Params& prm) {
  return !prm.Has("_Progress") && prm.Float("_HorizontalFrom", 0) <= 0 && prm.Float("_HorizontalTo", 1) >= 1 &&
         prm.Float("_VerticalFrom", 0) <= 0 && prm.Float("_VerticalTo", 1) >= 1 && prm.Offset() == Vec2{} &&
         prm.Scale() == Vec2{1, 1} && !(prm.material && prm.material->isOutline());
}
}  // namespace

void DrawMaterialQuad(DrawList& list, const MaterialQuad& quad, const Material* material, const MaterialProperties* overrides) {
  const Params prm{material, overrides};
  if (Plain(prm)) {
    // Most pictures: one quad, nothing to cut (and nothing allocated).
    const Color color = quad.color * (material ? material->GetColor("_Color", Color::White()) : Color::White());
    const float u0 = quad.flipX ? quad.uvMax.x : quad.uvMin.x, u1 = quad.flipX ? quad.uvMin.x : quad.uvMax.x;
    const float v0 = quad.flipY ? quad.uvMin.y : quad.uvMax.y, v1 = quad.flipY ? quad.uvMax.y : quad.uvMin.y;
    const Vec2 p[4] = {quad.origin, quad.origin + quad.axisX, quad.origin + quad.axisX + quad.axisY, quad.origin + quad.axisY};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    list.SetTexture(quad.texture);
    list.Quad(p, uv, color);
    return;
  }
  thread_local Scratch scratch;
  VisiblePieces(prm, scratch);
  const std::span<const ClipPolygon> pieces = scratch.pieces.used();
  if (pieces.empty()) return;
  const Vec2 offset = prm.Offset(), scale = prm.Scale();
  if (material && material->isOutline()) EmitOutline(list, quad, pieces, prm, offset, scale);
  const Color color = quad.color * (material ? material->GetColor("_Color", Color::White()) : Color::White());
  list.SetTexture(quad.texture);
  Emit(list, quad, pieces, {}, color, offset, scale);
}

}  // namespace engine
