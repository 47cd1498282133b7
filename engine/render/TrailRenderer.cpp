// TrailRenderer: time-stamped points behind the object, drawn as a line that thins and fades.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::OnEnable() {
  points_.clear();
  // Room for a point a frame at 60 frames a second, made as the trail is first switched on
  // rather than by its first frames of moving.
  points_.reserve(static_cast<std::size_t>(std::max(time, 0.f) * 60) + 2);
}

void TrailRenderer::LateUpdate() {
  const double now = world().time().time;
  std::size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born > time) ++expired;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting) return;
  const Vec2 here = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  thread_local std::vector<Vec2> pts;
  pts.clear();
  for (const Point& p : points_) pts.push_back(p.position);
  pts.push_back(transform().position().xy());
  return PointBounds(pts, std::max(startWidth, endWidth) * widthMultiplier, transform().position().z);
}

void TrailRenderer::Draw(DrawList& list) const {
  thread_local std::vector<LinePoint> pts;
  pts.clear();
  const double now = world().time().time;
  auto at = [&](Vec2 p, double born) {
    // 0 at the object (start), 1 at the end of its life.
    const float age = time > 0 ? Clamp01(static_cast<float>((now - born) / time)) : 1;
    pts.push_back({p, Lerp(startWidth, endWidth, age) * widthMultiplier, Color::Lerp(startColor, endColor, age)});
  };
  // The head follows the object between recorded points.
  const Vec2 head = transform().position().xy();
  if (emitting) at(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) at(it->position, it->born);
  LineStyle style;
  style.cornerVertices = numCornerVertices;
  style.capVertices = numCapVertices;
  style.textureMode = textureMode;
  const Texture* texture = nullptr;
  LineTextureOf(sharedMaterial_.get(), block(), texture, style);
  list.SetTexture(texture);
  BuildLine(list, pts, style);
}

void RegisterTrailRenderer(TypeRegistry& r) {
  r.Component<TrailRenderer, Renderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("numCornerVertices", &TrailRenderer::numCornerVertices)
      .Field("numCapVertices", &TrailRenderer::numCapVertices)
      .Field("textureMode", &TrailRenderer::textureMode)
      .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace engine
