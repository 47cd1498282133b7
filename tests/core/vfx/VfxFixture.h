// A scene with an effect pool over templates made from scene text, for the effect tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vfx/GameWorld.h"
#include "core/vfx/VfxHolder.h"

namespace test {

struct VfxFixture : ::testing::Test {
  GameWorld g;
  std::shared_ptr<quibbo::VFXDataHolder> data = std::make_shared<quibbo::VFXDataHolder>();
  quibbo::VfxHolder* holder = g.w.Make("VfxHolder")->AddComponent<quibbo::VfxHolder>();

  // A kind whose options are the roots of `templates` ({"objects": [...]}), one option each.
  void Kind(quibbo::VfxType type, const std::string& templates) {
    quibbo::VfxNamePair pair;
    pair.type = type;
    for (engine::GameObject* root : g.Templates(templates)) {
      auto prefab = std::make_shared<engine::Prefab>();
      prefab->root = root;
      pair.options.push_back(prefab);
    }
    data->data.list.push_back(std::move(pair));
  }
  // Builds the pools (the holder's first frame).
  void Build(int poolSize = 10) {
    holder->vfxDataHolder = data;
    holder->defaultPoolSize = poolSize;
    g.w.Step();
  }
  template <class T = quibbo::Vfx>
  T* Get(quibbo::VfxType type, int option = 0) {
    return holder->GetVfx<T>(type, option);
  }
};

}  // namespace test
