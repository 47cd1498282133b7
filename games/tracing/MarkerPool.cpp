// The markers' pool: copies made at load, taken per shape, put away by their own fade.
#include "games/tracing/MarkerPool.h"

#include <utility>

#include "core/characters/QuibboAnimated.h"
#include "engine/animation/Animator.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace quibbo {

void MarkerPool::Prepare(engine::World& world, const std::vector<engine::Ref<QuibboAnimated>>& models,
                         engine::Transform& parent, std::size_t count) {
  copies_.resize(models.size());
  // Made under a switched-off holder and switched off before they join `parent`: nothing of
  // them runs (no creation step, no draws of the random source) until a shape first shows them.
  engine::GameObject* holder = world.CreateGameObject("MarkersInTheMaking");
  holder->SetActive(false);
  for (std::size_t m = 0; m < models.size(); ++m) {
    const QuibboAnimated* model = models[m].Get();
    if (!model) continue;
    copies_[m].reserve(count);
    while (copies_[m].size() < count) {
      QuibboAnimated* marker = Make(world, *model, holder->transform(), copies_[m]);
      if (!marker) break;
      marker->gameObject().SetActive(false);
      marker->transform().SetParent(&parent, false);
      // What its first play would do (the clips bound), done now.
      if (auto* animator = marker->gameObject().GetComponent<engine::Animator>()) animator->EnsureStarted();
    }
  }
  world.Destroy(holder);
}

QuibboAnimated* MarkerPool::Make(engine::World& world, const QuibboAnimated& model, engine::Transform& parent,
                                 std::vector<Copy>& copies) {
  QuibboAnimated* marker = world.Instantiate(model, &parent);
  if (!marker) return nullptr;
  marker->putAwayWhenHidden = true;
  copies.push_back({engine::Ref<QuibboAnimated>(marker), false});
  return marker;
}

QuibboAnimated* MarkerPool::Take(engine::World& world, const std::vector<engine::Ref<QuibboAnimated>>& models,
                                 std::size_t model, engine::Transform& parent) {
  if (model >= models.size() || !models[model]) return nullptr;
  if (copies_.size() < models.size()) copies_.resize(models.size());
  std::vector<Copy>& copies = copies_[model];
  Copy* free = nullptr;
  for (Copy& copy : copies)
    if (copy.marker && !copy.marker->gameObject().activeSelf()) {
      free = &copy;
      break;
    }
  QuibboAnimated* marker = nullptr;
  if (!free) {
    // Every copy still fading out: one more, made where it stands.
    marker = Make(world, *models[model], parent, copies);
    if (!marker) return nullptr;
    copies.back().shown = true;
    marker->gameObject().SetActive(true);
  } else if (marker = free->marker.Get(); std::exchange(free->shown, true)) {
    marker->Reuse();
  } else {
    marker->gameObject().SetActive(true);  // its creation step runs now
  }
  return marker;
}

}  // namespace quibbo
