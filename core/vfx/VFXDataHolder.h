// VFXDataHolder: the effect data asset — for each kind of effect, its interchangeable templates
// (options). Read from "data/vfx/*.vfx.json" (format: data/vfx_data.md); each kind occurs once,
// has at least one option, and every option's root carries a Vfx.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vfx/VfxType.h"
#include "engine/assets/AssetDatabase.h"

namespace quibbo {

struct VfxNamePair {
  std::string _name;  // authoring label: the type's name
  VfxType type = VfxType::MATCHING_APP_STAR;
  std::vector<std::shared_ptr<engine::Prefab>> options;
};

struct VfxNameList {
  std::vector<VfxNamePair> list;
};

struct VFXDataHolder {
  VfxNameList data;
};

}  // namespace quibbo
