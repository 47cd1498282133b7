// The effect pool of a scene.
#include "core/vfx/VfxHolder.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

engine::Ref<VfxHolder> VfxHolder::instance;

void VfxHolder::Awake() {
  // The holder of another world (a test or a benchmark may keep several) is no holder of this
  // one: effects taken from it would be parented across worlds.
  if (instance && instance.Get() != this && &instance->world() == &world()) return;
  instance = this;
  vfxDictionary.clear();
}

void VfxHolder::Start() {
  pools.clear();
  if (!vfxDataHolder) return;
  const auto& list = vfxDataHolder->data.list;
  pools.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    vfxDictionary[list[i].type] = static_cast<int>(i);
    pools[i].type = list[i].type;
    pools[i].pool.assign(list[i].options.size(), {});
    for (std::size_t j = 0; j < list[i].options.size(); ++j)
      for (int n = 0; n < defaultPoolSize; ++n) AddVfx(static_cast<int>(i), static_cast<int>(j));
  }
  for (const auto& [option, count] : prepared_) TopUp(option.first, option.second, count);
}

void VfxHolder::Prepare(VfxType type, int poolIndex, std::size_t count) {
  std::size_t& most = prepared_[{type, poolIndex}];
  most = std::max(most, count);
  TopUp(type, poolIndex, count);
}

void VfxHolder::TopUp(VfxType type, int poolIndex, std::size_t count) {
  const auto kind = vfxDictionary.find(type);
  if (kind == vfxDictionary.end() || pools.empty()) return;  // Start makes them
  auto& lists = pools[static_cast<std::size_t>(kind->second)].pool;
  if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= lists.size()) return;
  while (lists[static_cast<std::size_t>(poolIndex)].size() < count)
    if (!AddVfx(kind->second, poolIndex)) return;
}

int VfxHolder::GetRandomPoolIndex(VfxType type) const {
  auto it = vfxDictionary.find(type);
  if (it == vfxDictionary.end()) return 0;
  return world().random().Range(0, static_cast<int>(pools[static_cast<std::size_t>(it->second)].pool.size()));
}

Vfx* VfxHolder::MakeCopy(int poolIndex, int decayIndex) {
  if (!vfxDataHolder || poolIndex < 0 || decayIndex < 0) return nullptr;
  const auto& list = vfxDataHolder->data.list;
  if (static_cast<std::size_t>(poolIndex) >= list.size()) return nullptr;
  const auto& options = list[static_cast<std::size_t>(poolIndex)].options;
  if (static_cast<std::size_t>(decayIndex) >= options.size()) return nullptr;
  const auto& prefab = options[static_cast<std::size_t>(decayIndex)];
  if (!prefab || !prefab->root) return nullptr;
  engine::GameObject* copy = world().Instantiate(*prefab->root, &transform());
  if (!copy) return nullptr;
  Vfx* vfx = copy->GetComponent<Vfx>();
  if (!vfx) {
    // The data reader refuses such templates; a copy that is no effect is of no use here.
    world().Destroy(copy);
    return nullptr;
  }
  // Scene data cannot name the field (`type` names the component there): the pool knows it.
  vfx->type = list[static_cast<std::size_t>(poolIndex)].type;
  vfx->Initialize(*this);
  return vfx;
}

Vfx* VfxHolder::AddVfx(int poolIndex, int decayIndex) {
  Vfx* vfx = MakeCopy(poolIndex, decayIndex);
  if (vfx && static_cast<std::size_t>(poolIndex) < pools.size())
    pools[static_cast<std::size_t>(poolIndex)].pool[static_cast<std::size_t>(decayIndex)].emplace_back(vfx);
  return vfx;
}

Vfx* VfxHolder::GetFreeVfx(VfxType type, int poolIndex) {
  if (pools.empty()) return nullptr;
  auto kind = vfxDictionary.find(type);
  if (kind == vfxDictionary.end()) return nullptr;
  const int i = kind->second;
  auto& lists = pools[static_cast<std::size_t>(i)].pool;
  if (poolIndex == -1) poolIndex = GetRandomPoolIndex(type);
  if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= lists.size()) return nullptr;
  auto& list = lists[static_cast<std::size_t>(poolIndex)];
  for (auto& slot : list) {
    if (!slot) {
      // Destroyed with a former target: a new copy takes its slot, so dead copies do not make
      // the pool grow at every later request.
      Vfx* fresh = MakeCopy(i, poolIndex);
      slot = fresh;
      return fresh;
    }
    if (!slot->isActive) return slot.Get();
  }
  return AddVfx(i, poolIndex);
}

void RegisterVfxHolder(engine::TypeRegistry& r) {
  r.Component<VfxHolder>("VfxHolder")
      .Field("vfxDataHolder", &VfxHolder::vfxDataHolder)
      .Field("defaultPoolSize", &VfxHolder::defaultPoolSize);
}

}  // namespace quibbo
