// The queries: gather live colliders in hierarchy order, test, sort nearest first.
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

struct Candidate {
  Collider2D* collider;
  float distance;
  float depth;
  std::size_t order;  // hierarchy order
  Vec3 point;
};

// Nearest first; equal distance and depth: later in hierarchy order first.
void SortNearest(std::vector<Candidate>& c) {
  std::sort(c.begin(), c.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order > b.order;
  });
}

std::vector<RaycastHit2D> ToHits(const std::vector<Candidate>& c) {
  std::vector<RaycastHit2D> hits;
  hits.reserve(c.size());
  for (const auto& x : c) hits.push_back({Ref<Collider2D>(x.collider), x.point.xy(), x.distance});
  return hits;
}

template <class Test>
std::vector<Candidate> Gather(World& world, Test test) {
  std::vector<Candidate> out;
  const auto all = Physics2D::AllColliders(world);
  for (std::size_t i = 0; i < all.size(); ++i) {
    Candidate c{all[i], 0, all[i]->depth(), i, {}};
    if (test(*all[i], c)) out.push_back(c);
  }
  SortNearest(out);
  return out;
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

std::vector<Collider2D*> Physics2D::AllColliders(World& world) {
  std::vector<Collider2D*> out;
  for (Scene* scene : {&world.activeScene(), &world.persistentScene()})
    for (Transform* root : scene->roots())
      for (Collider2D* c : root->gameObject().GetComponentsInChildren<Collider2D>())
        if (c->enabled()) out.push_back(c);
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 point) {
  std::vector<Collider2D*> out;
  for (const auto& c : Gather(world, [&](Collider2D& col, Candidate& cand) {
         cand.point = {point, cand.depth};
         return col.OverlapPoint(point);
       }))
    out.push_back(c.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point) {
  auto all = OverlapPointAll(world, point);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(World& world, Vec2 origin, Vec2 direction, float distance) {
  const Vec2 dir = direction.Normalized();
  return ToHits(Gather(world, [&](Collider2D& col, Candidate& cand) {
    auto t = col.Cast(origin, dir, distance);
    if (!t) return false;
    cand.distance = *t;
    cand.point = {origin + dir * *t, cand.depth};
    return true;
  }));
}

RaycastHit2D Physics2D::Raycast(World& world, Vec2 origin, Vec2 direction, float distance) {
  auto all = RaycastAll(world, origin, direction, distance);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(World& world, const Ray& ray, float distance) {
  return ToHits(Gather(world, [&](Collider2D& col, Candidate& cand) {
    auto t = col.IntersectRay(ray, distance, &cand.point);
    if (!t) return false;
    cand.distance = *t;
    return true;
  }));
}

RaycastHit2D Physics2D::GetRayIntersection(World& world, const Ray& ray, float distance) {
  auto all = GetRayIntersectionAll(world, ray, distance);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
