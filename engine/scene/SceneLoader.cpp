// Building objects from JSON, prefab instances with overrides, and copying trees.
//
// Index: 1. copying trees  2. reading one object  3. prefab instances  4. the file as a whole
#include "engine/scene/SceneLoader.h"

#include <functional>
#include <set>

#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {
namespace {

// ---- 1. copying trees ---------------------------------------------------------------------

GameObject* CopyObjects(World& world, const GameObject& src, Transform* parent, CloneContext& ctx,
                        std::vector<std::pair<const Component*, Component*>>& pairs) {
  // Copies start out in the template scene, whose objects are never active, so no lifecycle runs
  // on a component before its fields are filled in.
  GameObject* copy = world.CreateGameObject(src.name(), &world.templateScene());
  copy->SetActive(src.activeSelf());
  // The map leads from each source object and component to its copy. CloneDormant hands it to the
  // field copiers, which need it to tell a reference inside the tree from one that leads out of
  // it.
  ctx.map[&src] = copy;
  for (const auto& c : src.components()) {
    if (c->IsDestroyRequested()) continue;
    const TypeInfo* info = world.types().TypeOf(*c);
    // A new object already has its Transform, so the source's is paired with that one instead of
    // attaching a second. A registered type derived from Transform under another name goes on to
    // be created below.
    if (dynamic_cast<const Transform*>(c.get()) && (!info || info->name == "Transform")) {
      pairs.emplace_back(c.get(), &copy->transform());
      ctx.map[c.get()] = &copy->transform();
      continue;
    }
    // The rest of the tree is still copied. The component left out gets no entry in the map or in
    // pairs.
    if (!info || !info->create) {
      LogError("Instantiate of \"" + src.name() + "\": a component of an unregistered type was left out");
      continue;
    }
    std::unique_ptr<Component> made = info->create();
    made->BindType(info);
    made->SetEnabled(c->enabled());
    Component* raw = copy->Attach(std::move(made));
    ctx.map[c.get()] = raw;
    pairs.emplace_back(c.get(), raw);
  }
  if (parent) copy->transform().SetParent(parent, false);
  // The whole tree shares one map and one list of pairs, with a parent's components listed before
  // its children's.
  for (Transform* child : src.transform().children()) CopyObjects(world, child->gameObject(), &copy->transform(), ctx, pairs);
  return copy;
}

}  // namespace

// Copying takes two passes. CopyObjects first makes every object and component, then the loop
// copies the fields. A field may refer to something later in the tree, so the map has to be
// complete before the first field is copied. The root comes back without a parent and still in the
// template scene; placing it is up to the caller.
GameObject* SceneLoader::CloneDormant(World& world, const GameObject& original) {
  CloneContext ctx{world.types(), {}};
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = CopyObjects(world, original, nullptr, ctx, pairs);
  for (auto& [from, to] : pairs) {
    const TypeInfo* info = world.types().TypeOf(*from);
    // Only a Transform can get here without a type, since CopyObjects leaves out other
    // unregistered components. It is copied without its fields.
    if (!info) continue;
    // Each TypeInfo lists just its own fields, so the walk up the bases brings in the inherited
    // ones: for B derived from A, first B's fields, then A's.
    for (const TypeInfo* t = info; t; t = t->base)
      for (const auto& f : t->fields) f.copy(static_cast<const void*>(from), static_cast<void*>(to), ctx);
  }
  return root;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  GameObject* copy = SceneLoader::CloneDormant(*this, original);
  if (!copy) return nullptr;
  // The copy is placed only now, with all its fields copied: under the given parent, or else in
  // the active scene.
  if (parent) copy->transform().SetParent(parent, false);
  else MoveToScene(*copy, *active_);
  return copy;
}

namespace {

// ---- 2. reading one object ----------------------------------------------------------------

struct Builder {
  World& world;
  // One context serves the whole file, so ids, claimed fields, errors and fixups are shared by all
  // the objects in it.
  LoadContext& ctx;
  // Every root made so far, registered the moment it exists, so a failed file leaves none behind.
  std::vector<GameObject*> roots;

  // Join("", "Door") gives "Door", and Join("Door", "Hinge") gives "Door/Hinge".
  static std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

  void ReadFields(Component& c, const TypeInfo& info, const Json& spec) {
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      // ReadComponent has already handled these two keys; they are not fields.
      if (it.key() == "type" || it.key() == "enabled") continue;
      LoadContext::Scope s(ctx, info.name + "." + it.key());
      const FieldInfo* f = info.FindField(it.key());
      if (!f) {
        ctx.Error("no field \"" + it.key() + "\" in " + info.name);
        continue;
      }
      // ApplyOverrides claims fields through the same context, so a field set both in "components"
      // and in "set" meets this check twice. Without a claim the value is not read.
      if (ctx.ClaimField(&c, f)) f->read(static_cast<void*>(&c), *it, ctx);
    }
  }

  // Adds (or, for transforms and types the object already has, reuses) one component. `listed`
  // holds the components the object's earlier entries named: an entry naming one again is a fault.
  void ReadComponent(GameObject& g, const Json& spec, std::size_t index, std::set<const Component*>& listed) {
    LoadContext::Scope s(ctx, "components[" + std::to_string(index) + "]");
    // Indexing a const Json requires the key to be present, so contains has to be asked first.
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
      ctx.Error("a component needs a \"type\"");
      return;
    }
    const std::string type = spec["type"].get<std::string>();
    const TypeInfo* info = ctx.types.Find(type);
    if (!info || !info->isComponent) {
      ctx.Error("no component type \"" + type + "\"");
      return;
    }
    // The component is the Transform the object already has, an existing one whose type is exactly
    // the named one, or else a new one. A findOn result of a different type does not count, and a
    // new component is attached beside it.
    Component* c = nullptr;
    if (info->name == "Transform") {
      c = &g.transform();
    } else if (Component* existing = info->findOn(g); existing && ctx.types.TypeOf(*existing) == info) {
      c = existing;  // a prefab instance overriding its own component
    } else if (!info->create) {
      ctx.Error("component type \"" + type + "\" is abstract");
      return;
    } else {
      std::unique_ptr<Component> made = info->create();
      made->BindType(info);
      c = g.Attach(std::move(made));
    }
    // A second "Transform" entry, for example, resolves to the same pointer as the first, so the
    // insert fails and none of the second entry's values are applied.
    if (!listed.insert(c).second) {
      ctx.Error("the object already lists a " + info->name + " (one entry per component)");
      return;
    }
    // From here on the type name tells where a fault lies, so the index is dropped from the place.
    ctx.place.clear();
    if (spec.contains("enabled")) {
      LoadContext::Scope e(ctx, info->name + ".enabled");
      bool en = true;
      if (ReadBool(en, spec["enabled"], ctx)) c->SetEnabled(en);
    }
    ReadFields(*c, *info, spec);
  }

  // Builds one object and the subtree under it. Null comes back only when the spec is not a JSON
  // object or its prefab instance could not be made. Other faults are recorded in ctx and reading
  // goes on, so one load can report many of them; Build then discards the whole result.
  GameObject* ReadObject(const Json& spec, Transform* parent, const std::string& parentPath, const std::string& where) {
    ctx.objectPath = parentPath;
    ctx.place = where;
    if (!spec.is_object()) {
      ctx.Error("an object must be a JSON object");
      return nullptr;
    }
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      static const char* kKeys[] = {"id", "name", "active", "components", "children", "prefab", "set"};
      bool known = false;
      for (const char* k : kKeys) known = known || it.key() == k;
      if (!known) ctx.Error("unknown key \"" + it.key() + "\"");
    }
    std::string name = "GameObject";
    if (spec.contains("name")) ReadString(name, spec["name"], ctx);
    GameObject* g = nullptr;
    if (spec.contains("prefab")) {
      g = Instance(spec, parent, name);
      if (!g) return nullptr;
    } else {
      g = world.CreateGameObject(name, &world.templateScene());
      if (parent) g->transform().SetParent(parent, false);
    }
    if (!parent) roots.push_back(g);
    // The name is taken from the object, not from the local variable: a prefab instance without a
    // "name" key keeps the name of the prefab's root.
    const std::string path = Join(parentPath, g->name());
    ctx.objectPath = path;
    ctx.place.clear();
    if (spec.contains("id")) {
      std::string id;
      if (ReadString(id, spec["id"], ctx)) {
        // The first object to use an id keeps it.
        if (ctx.ids.count(id)) ctx.Error("id \"" + id + "\" is used twice in this file");
        else ctx.ids[id] = g;
      }
    }
    if (spec.contains("active")) {
      bool active = true;
      if (ReadBool(active, spec["active"], ctx)) g->SetActive(active);
    }
    if (spec.contains("components")) {
      const Json& comps = spec["components"];
      // The set starts empty even for a prefab instance, so the components copied from the prefab
      // do not count as listed and an entry may override each of them once.
      std::set<const Component*> listed;
      if (!comps.is_array()) ctx.Error("\"components\" must be an array");
      else
        for (std::size_t i = 0; i < comps.size(); ++i) {
          ctx.objectPath = path;
          ReadComponent(*g, comps[i], i, listed);
        }
    }
    if (spec.contains("set")) {
      ctx.objectPath = path;
      ctx.place.clear();
      // Overrides run before this spec's "children" are read, so their paths reach the children
      // that came with the prefab but not the ones added below.
      ApplyOverrides(*g, spec["set"]);
    }
    if (spec.contains("children")) {
      const Json& kids = spec["children"];
      if (!kids.is_array()) {
        ctx.objectPath = path;
        ctx.Error("\"children\" must be an array");
      } else {
        // The result can be ignored: a child that failed has left its error in ctx, and its
        // siblings are still read.
        for (std::size_t i = 0; i < kids.size(); ++i) ReadObject(kids[i], &g->transform(), path, "children[" + std::to_string(i) + "]");
      }
    }
    return g;
  }

  // ---- 3. prefab instances ----------------------------------------------------------------

  GameObject* Instance(const Json& spec, Transform* parent, const std::string& name) {
    std::string path;
    {
      LoadContext::Scope s(ctx, "prefab");
      if (!ReadString(path, spec["prefab"], ctx)) return nullptr;
    }
    std::string error;
    // When this has to read the prefab file, that file goes through Build with a context of its
    // own, so its ids do not clash with the ones in this file.
    auto prefab = ctx.assets.Load<Prefab>(path, &error);
    if (!prefab || !prefab->root) {
      ctx.Error(error);
      return nullptr;
    }
    // The instance is a copy, so the overrides that follow leave the shared template unchanged.
    GameObject* g = SceneLoader::CloneDormant(world, *prefab->root);
    if (spec.contains("name")) g->SetName(name);
    if (parent) g->transform().SetParent(parent, false);
    return g;
  }

  // "Type.field" sets a field of the instance's own component; "Child/Path:Type.field" one of a
  // component further down the instance.
  void ApplyOverrides(GameObject& g, const Json& set) {
    if (!set.is_object()) {
      ctx.Error("\"set\" must be an object of \"Type.field\": value");
      return;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
      LoadContext::Scope s(ctx, "set[\"" + it.key() + "\"]");
      std::string key = it.key();
      GameObject* target = &g;
      // "Arm/Hand:Light.range" splits at the first colon into the path "Arm/Hand" and the key
      // "Light.range", which the first dot then splits into the type "Light" and the field
      // "range".
      if (const std::size_t colon = key.find(':'); colon != std::string::npos) {
        Transform* t = g.transform().Find(key.substr(0, colon));
        if (!t) {
          ctx.Error("no child \"" + key.substr(0, colon) + "\"");
          continue;
        }
        target = &t->gameObject();
        key = key.substr(colon + 1);
      }
      const std::size_t dot = key.find('.');
      // Without a dot there is no type to look up, so c ends up null and the message below quotes
      // the whole key.
      const TypeInfo* info = dot == std::string::npos ? nullptr : ctx.types.Find(key.substr(0, dot));
      Component* c = info && info->isComponent ? info->findOn(*target) : nullptr;
      if (!c) {
        ctx.Error("no component \"" + key.substr(0, dot) + "\" on \"" + target->name() + "\"");
        continue;
      }
      const FieldInfo* f = info->FindField(key.substr(dot + 1));
      if (!f) {
        ctx.Error("no field \"" + key.substr(dot + 1) + "\" in " + info->name);
        continue;
      }
      if (ctx.ClaimField(c, f)) f->read(static_cast<void*>(c), *it, ctx);
    }
  }
};

}  // namespace

// ---- 4. the file as a whole -----------------------------------------------------------------

bool SceneLoader::Build(World& world, const Json& doc, const std::string& file, std::vector<GameObject*>& roots,
                        std::vector<std::string>& errors) {
  LoadContext ctx(world, world.types(), world.assets(), file);
  Builder b{world, ctx, {}};
  try {
    if (!doc.is_object()) {
      ctx.Error("the file must hold a JSON object");
    } else {
      for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "root") ctx.Error("unknown key \"" + it.key() + "\" (expected \"objects\" or \"root\")");
      if (doc.contains("root")) {
        b.ReadObject(doc["root"], nullptr, "", "root");
      } else if (doc.contains("objects") && doc["objects"].is_array()) {
        // An empty array is no fault: Build then succeeds with no roots.
        const Json& objs = doc["objects"];
        for (std::size_t i = 0; i < objs.size(); ++i) b.ReadObject(objs[i], nullptr, "", "objects[" + std::to_string(i) + "]");
      } else {
        ctx.Error("expected \"objects\": [ ... ] or \"root\": { ... }");
      }
    }
    // References may point forward, so they resolve once everything exists. A fixup may add more.
    for (std::size_t i = 0; i < ctx.fixups.size(); ++i) {
      // The fixup is moved out before it runs: if it adds another, the vector may reallocate and
      // would destroy the function while it is executing. The loop uses an index and rereads the
      // size for the same reason.
      auto fix = std::move(ctx.fixups[i]);
      fix(ctx);
    }
  } catch (const Json::exception& e) {
    // A JSON exception becomes an ordinary error, so the cleanup below also runs for a file that
    // was abandoned halfway.
    ctx.Error(JsonFault(e));
  }
  // A file loads completely or not at all: a single error destroys every root, and the caller's
  // roots are left as they were. On success the objects stay in the template scene, and the caller
  // decides what becomes of them.
  if (!ctx.errors.empty()) {
    for (GameObject* g : b.roots) world.DestroyImmediate(g);
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return false;
  }
  roots = std::move(b.roots);
  return true;
}

}  // namespace engine
