// VfxHolder: the effect pool of a scene. Before the first frame it makes `defaultPoolSize` copies
// of every option of every kind in its effect data (all inactive, children of the holder), hands
// out free copies on request and grows by one copy when every copy of an option is busy (or by
// as many as a scene prepares). It never shrinks; a copy destroyed with a former target is
// replaced in its slot on demand.
//
// One holder per scene: the first to be created in a world takes `instance`; a holder of a later
// scene takes it once the earlier scene (and its holder) is gone.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/vfx/VFXDataHolder.h"
#include "core/vfx/Vfx.h"
#include "core/vfx/VfxPool.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class VfxHolder : public engine::Behaviour {
 public:
  static engine::Ref<VfxHolder> instance;

  std::shared_ptr<VFXDataHolder> vfxDataHolder;
  int defaultPoolSize = 10;  // copies per option made before the first frame
  std::vector<VfxPool> pools;  // one per entry of the data, same order
  std::map<VfxType, int> vfxDictionary;  // kind -> index into pools

  void Awake() override;
  // Builds the pools.
  void Start() override;

  // A free copy of `type`, option `poolIndex` (−1: an option at random), as T; none when the
  // holder has no pools, the kind or option is not in its data, or the copy is not a T. The
  // caller starts it; a copy handed out but not started stays free.
  template <class T = Vfx>
  T* GetVfx(VfxType type, int poolIndex) {
    return dynamic_cast<T*>(GetFreeVfx(type, poolIndex));
  }
  // A uniformly random option of `type`, in [0, number of options); 0 for a kind not held.
  int GetRandomPoolIndex(VfxType type) const;
  // One more copy of option `decayIndex` of the data's entry `poolIndex`, appended to its list.
  Vfx* AddVfx(int poolIndex, int decayIndex);
  // At least `count` copies of option `poolIndex` of `type`: made now, or by Start when the pools
  // are not built yet. For a scene that keeps more copies busy at once than defaultPoolSize, so
  // they are made while it loads rather than by the frames that ask for them.
  void Prepare(VfxType type, int poolIndex, std::size_t count);

 private:
  Vfx* GetFreeVfx(VfxType type, int poolIndex);
  // A new copy of the option, set up and parented here, not yet in any list.
  Vfx* MakeCopy(int poolIndex, int decayIndex);
  void TopUp(VfxType type, int poolIndex, std::size_t count);

  std::map<std::pair<VfxType, int>, std::size_t> prepared_;  // the largest count asked per option
};

void RegisterVfxHolder(engine::TypeRegistry& registry);

}  // namespace quibbo
