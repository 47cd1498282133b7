// LineRenderer: positions to line points, and registration of the line settings.
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"

// Feeds a component's positions to BuildLine and registers its settings and enum names. Draw
// converts the positions to world space, gives each a width and colour by its distance along the
// line, collects texture and style through LineTextureOf, and sets the texture before building, as
// BuildLine requires. The result is held in kept_, which lets an unchanged line skip the
// triangulation.
template <>
struct engine::EnumNames<engine::LineTextureMode> {
  static constexpr std::pair<const char*, LineTextureMode> values[] = {
      {"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile},
      {"DistributePerSegment", LineTextureMode::DistributePerSegment}, {"RepeatPerSegment", LineTextureMode::RepeatPerSegment}};
};
template <>
struct engine::EnumNames<engine::LineAlignment> {
  static constexpr std::pair<const char*, LineAlignment> values[] = {{"View", LineAlignment::View},
                                                                     {"TransformZ", LineAlignment::TransformZ}};
};

namespace engine {

// The block's texture replaces the material's, but its offset is added to it: 0.5 and 0.25 give
// 0.75. Scale comes from the material alone, and without one the caller's style values stay. The
// texture pointer is borrowed, so the material or block must keep its texture alive while it is
// used.
void LineTextureOf(const Material* m, const MaterialProperties* block, const Texture*& texture, LineStyle& style) {
  texture = nullptr;
  if (m) {
    texture = m->GetTexture("_MainTex").get();
    style.uvScale = m->GetTextureScale("_MainTex");
    style.uvOffset = m->GetTextureOffset("_MainTex");
  }
  if (block) {
    if (auto t = block->GetTexture("_MainTex")) texture = t.get();
    style.uvOffset += block->GetTextureOffset("_MainTex");
  }
}

Bounds PointBounds(const std::vector<Vec2>& points, float pad, float z) {
  if (points.empty()) return {};
  Vec2 lo = points.front(), hi = points.front();
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Bounds::FromMinMax({lo.x - pad, lo.y - pad, z}, {hi.x + pad, hi.y + pad, z});
}

// An index outside the list is ignored; the list does not grow.
void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

Vec3 LineRenderer::WorldPoint(std::size_t i) const {
  return useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
}

Bounds LineRenderer::bounds() const {
  thread_local std::vector<Vec2> pts;
  pts.clear();
  for (std::size_t i = 0; i < positions.size(); ++i) pts.push_back(WorldPoint(i).xy());
  // A full width, not half, is added on each side: a mitre tip can reach two half widths from its
  // point.
  return PointBounds(pts, std::max(startWidth, endWidth) * widthMultiplier, transform().position().z);
}

void LineRenderer::Draw(DrawList& list) const {
  thread_local std::vector<LinePoint> pts;
  pts.clear();
  const std::size_t n = positions.size();
  float total = 0;
  // Lengths here include z, while BuildLine measures x and y only. For (0,0,0), (3,0,4), (6,0,4)
  // the middle point gets t = 5/8 = 0.625, though its stretched u is 0.5.
  for (std::size_t i = 1; i < n; ++i) total += Vec3::Distance(WorldPoint(i), WorldPoint(i - 1));
  float run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) run += Vec3::Distance(WorldPoint(i), WorldPoint(i - 1));
    // Width and colour follow the distance along the line.
    const float t = total > 0 ? run / total : 0;
    // With widths 1 to 3, multiplier 2 and t = 0.625 the width is 2.25 × 2 = 4.5. In a loop the
    // closing segment runs from the end values back to the start values, since BuildLine closes it
    // with a copy of the first point.
    pts.push_back({WorldPoint(i).xy(), Lerp(startWidth, endWidth, t) * widthMultiplier, Color::Lerp(startColor, endColor, t)});
  }
  LineStyle style;
  style.cornerVertices = numCornerVertices;
  style.capVertices = numCapVertices;
  style.loop = loop;
  style.textureMode = textureMode;
  const Texture* texture = nullptr;
  LineTextureOf(sharedMaterial_.get(), block(), texture, style);
  if (sharedMaterial_) {
    // The tint goes into the points themselves, so a changed material colour makes them differ
    // from the kept ones and the line is rebuilt.
    const Color tint = sharedMaterial_->GetColor("_Color", Color::White());
    for (LinePoint& p : pts) p.color = p.color * tint;
  }
  list.SetTexture(texture);
  BuildLine(list, pts, style, kept_);
}

void RegisterLineRenderer(TypeRegistry& r) {
  r.Enum<LineTextureMode>("LineTextureMode");
  r.Enum<LineAlignment>("LineAlignment");
  // kept_ is left out because Draw can rebuild it from the other members.
  r.Component<LineRenderer, Renderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("numCornerVertices", &LineRenderer::numCornerVertices)
      .Field("numCapVertices", &LineRenderer::numCapVertices)
      .Field("textureMode", &LineRenderer::textureMode)
      .Field("alignment", &LineRenderer::alignment)
      .Field("generateLightingData", &LineRenderer::generateLightingData);
}

}  // namespace engine
