// The effect data.
#include "data/VfxDataReader.h"

#include "core/vfx/Vfx.h"
#include "engine/object/GameObject.h"

namespace quibbo {

namespace {
// Reads effect templates grouped by kind and checks each group while the raw JSON is still at
// hand. TypeName turns a kind into text, both for comparing repeats and for naming a pair that has
// no name of its own.
std::string TypeName(VfxType type) {
  for (const auto& [name, value] : engine::EnumNames<VfxType>::values)
    if (value == type) return name;
  return std::to_string(static_cast<int>(type));
}
}  // namespace

void ReadFields(ObjectFields& f, VfxNamePair& pair) {
  f.Field("_name", pair._name).Required("type", pair.type).Required("options", pair.options);
  if (const Json* options = f.Raw("options"); options && options->is_array()) {
    DataReader::At at(f.reader(), "options");
    // The pool picks among the options; a kind without any could hand nothing out.
    if (options->empty()) f.reader().Error("must list at least one effect template");
    // Both sizes bound the loop, so the raw list and the loaded one may differ in length.
    for (std::size_t i = 0; i < pair.options.size() && i < options->size(); ++i) {
      DataReader::At element(f.reader(), i);
      // Asked of the raw JSON, because an empty entry in `pair.options` does not tell a written
      // null from a template that failed to load.
      if ((*options)[i].is_null()) {
        f.reader().Error("expected the path of an effect template, found null");
        continue;
      }
      const auto& prefab = pair.options[i];
      if (prefab && prefab->root && !prefab->root->GetComponent<Vfx>())
        f.reader().Error("the template's root object \"" + prefab->root->name() + "\" has no Vfx component");
    }
  }
  // Runs after `type` is read, since the default name derives from it.
  if (pair._name.empty()) pair._name = TypeName(pair.type);
}

void ReadFields(ObjectFields& f, VfxNameList& list) {
  f.Field("list", list.list);
  ReportRepeats(f.reader(), "list", list.list, "type", [](const VfxNamePair& p) { return TypeName(p.type); });
}

void ReadFields(ObjectFields& f, VFXDataHolder& data) { f.Field("data", data.data); }

void RegisterVfxDataLoader(engine::AssetDatabase& db) { RegisterDataLoader<VFXDataHolder>(db, {"data/vfx/*.vfx.json"}); }

}  // namespace quibbo
