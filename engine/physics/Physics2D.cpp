// The queries: walk the live colliders in hierarchy order and test each; the single-answer queries
// keep the nearest as they go, the lists sort what they gathered.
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
bool Nearer(const Candidate& a, const Candidate& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.order > b.order;
}

// Calls `visit(collider)` for every live collider in hierarchy order, without gathering them:
// a tap's hit test allocates nothing.
template <class Visit>
void VisitColliders(const GameObject& g, Visit& visit) {
  if (!g.activeInHierarchy()) return;
  for (const auto& c : g.components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && !c->IsDestroyRequested() && collider->enabled())
      visit(*collider);
  for (const Transform* child : g.transform().children()) VisitColliders(child->gameObject(), visit);
}

template <class Visit>
void VisitColliders(World& world, Visit visit) {
  for (Scene* scene : {&world.activeScene(), &world.persistentScene()})
    for (Transform* root : scene->roots()) VisitColliders(root->gameObject(), visit);
}

// The candidates `test` accepts, nearest first.
template <class Test>
std::vector<Candidate> Gather(World& world, Test test) {
  std::vector<Candidate> out;
  std::size_t order = 0;
  VisitColliders(world, [&](Collider2D& collider) {
    Candidate c{&collider, 0, collider.depth(), order++, {}};
    if (test(collider, c)) out.push_back(c);
  });
  std::sort(out.begin(), out.end(), Nearer);
  return out;
}

// The nearest candidate `test` accepts, as Gather would sort it first; its collider is null
// when there is none.
template <class Test>
Candidate Nearest(World& world, Test test) {
  Candidate best{nullptr, 0, 0, 0, {}};
  std::size_t order = 0;
  VisitColliders(world, [&](Collider2D& collider) {
    Candidate c{&collider, 0, collider.depth(), order++, {}};
    if (test(collider, c) && (!best.collider || Nearer(c, best))) best = c;
  });
  return best;
}

std::vector<RaycastHit2D> ToHits(const std::vector<Candidate>& c) {
  std::vector<RaycastHit2D> hits;
  hits.reserve(c.size());
  for (const auto& x : c) hits.push_back({Ref<Collider2D>(x.collider), x.point.xy(), x.distance});
  return hits;
}

RaycastHit2D ToHit(const Candidate& c) {
  return c.collider ? RaycastHit2D{Ref<Collider2D>(c.collider), c.point.xy(), c.distance} : RaycastHit2D{};
}

// The tests of the three queries: whether a collider is hit, and where.
auto PointTest(Vec2 point) {
  return [point](Collider2D& col, Candidate& cand) {
    cand.point = {point, cand.depth};
    return col.OverlapPoint(point);
  };
}

auto CastTest(Vec2 origin, Vec2 direction, float distance) {
  return [origin, dir = direction.Normalized(), distance](Collider2D& col, Candidate& cand) {
    auto t = col.Cast(origin, dir, distance);
    if (!t) return false;
    cand.distance = *t;
    cand.point = {origin + dir * *t, cand.depth};
    return true;
  };
}

auto RayTest(const Ray& ray, float distance) {
  return [&ray, distance](Collider2D& col, Candidate& cand) {
    auto t = col.IntersectRay(ray, distance, &cand.point);
    if (!t) return false;
    cand.distance = *t;
    return true;
  };
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

std::vector<Collider2D*> Physics2D::AllColliders(World& world) {
  std::vector<Collider2D*> out;
  VisitColliders(world, [&out](Collider2D& c) { out.push_back(&c); });
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 point) {
  std::vector<Collider2D*> out;
  for (const auto& c : Gather(world, PointTest(point))) out.push_back(c.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point) { return Nearest(world, PointTest(point)).collider; }

std::vector<RaycastHit2D> Physics2D::RaycastAll(World& world, Vec2 origin, Vec2 direction, float distance) {
  return ToHits(Gather(world, CastTest(origin, direction, distance)));
}

RaycastHit2D Physics2D::Raycast(World& world, Vec2 origin, Vec2 direction, float distance) {
  return ToHit(Nearest(world, CastTest(origin, direction, distance)));
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(World& world, const Ray& ray, float distance) {
  return ToHits(Gather(world, RayTest(ray, distance)));
}

RaycastHit2D Physics2D::GetRayIntersection(World& world, const Ray& ray, float distance) {
  return ToHit(Nearest(world, RayTest(ray, distance)));
}

}  // namespace engine
