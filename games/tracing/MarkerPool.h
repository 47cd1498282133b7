// MarkerPool: the copies of the monster models that stand on a shape as its markers. They are
// made when the scene loads, as many of each model as a shape of the group has markers, and a
// marker hidden (or flown to the spaceship) is switched off after its fade rather than destroyed,
// for a later shape to show again: a new shape makes no markers.
//
// A copy taken for the first time starts as a new copy does (its creation step runs as it is
// switched on); one taken again stands anew with the same draws (QuibboAnimated::Reuse). A model
// whose every copy is still fading out gets one more copy, kept from then on.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace quibbo {

class QuibboAnimated;

class MarkerPool {
 public:
  // `count` switched-off copies of each of `models`, under `parent`.
  void Prepare(engine::World& world, const std::vector<engine::Ref<QuibboAnimated>>& models,
               engine::Transform& parent, std::size_t count);
  // A switched-on copy of `models[model]` under `parent`; null for a model that is gone.
  QuibboAnimated* Take(engine::World& world, const std::vector<engine::Ref<QuibboAnimated>>& models,
                       std::size_t model, engine::Transform& parent);

 private:
  struct Copy {
    engine::Ref<QuibboAnimated> marker;
    bool shown = false;  // taken before: its creation step has run
  };
  QuibboAnimated* Make(engine::World& world, const QuibboAnimated& model, engine::Transform& parent,
                       std::vector<Copy>& copies);
  std::vector<std::vector<Copy>> copies_;  // per model, in the models' order
};

}  // namespace quibbo
