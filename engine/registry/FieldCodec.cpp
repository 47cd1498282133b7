// Reading field values from JSON, with a message for every fault; copying records and events.
#include "engine/registry/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/registry/TypeRegistry.h"

namespace engine {
namespace {
// The integer, unsigned and floating kinds of the JSON library share the default branch, so
// messages call all of them "a number".
const char* KindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a number";
  }
}
}  // namespace

// Besides true and false, the integers 0 and 1 are taken. 1.0 is refused because it is stored as a
// floating number, and 2 because of the value test. `out` is written only on success.
bool ReadBool(bool& out, const Json& j, LoadContext& ctx) {
  if (j.is_boolean()) { out = j.get<bool>(); return true; }
  if (int i = 0; j.is_number_integer() && JsonInt(j, i) && (i == 0 || i == 1)) { out = i == 1; return true; }
  ctx.Error(std::string("expected true or false, found ") + KindName(j));
  return false;
}

// Works in double for every numeric field type; the caller describes its own type through `range`
// and casts afterwards. `out` keeps its value on failure.
bool ReadNumber(double& out, NumberRange range, const Json& j, LoadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error(std::string("expected a number, found ") + KindName(j));
    return false;
  }
  const double v = j.get<double>();
  // For whole-number fields the value counts, not the spelling: 2.0 passes and 2.5 does not.
  if (!std::isfinite(v) || (range.integral && v != std::floor(v))) {
    ctx.Error(range.integral ? "expected a whole number" : "expected a finite number");
    return false;
  }
  // The upper bound is exclusive. For int it is 2147483648, so 2147483647 passes and 2147483648 is
  // refused. This test keeps the caller's cast defined, since converting an out-of-range double to
  // an int is undefined behaviour.
  if (v < range.lowest || v >= range.above) {
    ctx.Error(j.dump() + " is beyond the range of this field");
    return false;
  }
  out = v;
  return true;
}

bool ReadString(std::string& out, const Json& j, LoadContext& ctx) {
  if (j.is_string()) { out = j.get<std::string>(); return true; }
  ctx.Error(std::string("expected a string, found ") + KindName(j));
  return false;
}

bool ReadEnum(int& out, std::type_index type, const Json& j, LoadContext& ctx) {
  const EnumInfo* e = ctx.types.FindEnum(type);
  if (!e) {
    ctx.Error("this enumeration is not registered");
    return false;
  }
  if (auto v = e->Parse(j)) { out = *v; return true; }
  std::string names;
  for (const auto& [n, v] : e->values) names += (names.empty() ? "" : ", ") + n;
  // Only a string may be fetched with get; other kinds go through dump, because get would throw on
  // them.
  ctx.Error("\"" + (j.is_string() ? j.get<std::string>() : j.dump()) + "\" is not a value of " + e->name + " (" + names + ")");
  return false;
}

// `n` must not exceed 4, the size of the local buffer, and `out` must have room for `n` floats.
bool ReadVec(float* out, int n, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    ctx.Error("expected an array of " + std::to_string(n) + " numbers");
    return false;
  }
  // Numbers are gathered here first, so a fault in a later element leaves `out` wholly unchanged
  // instead of half written.
  float v[4];
  for (int i = 0; i < n; ++i) {
    if (!JsonFloat(j[static_cast<std::size_t>(i)], v[i])) {
      ctx.Error("expected an array of " + std::to_string(n) + " numbers" +
                (j[static_cast<std::size_t>(i)].is_number() ? " (within float range)" : ""));
      return false;
    }
  }
  std::copy(v, v + n, out);
  return true;
}

bool ReadColor(Color& out, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length picks the format, since sscanf alone would ignore trailing characters. "#ff8000"
    // has 7 characters and gives 255, 128, 0, with alpha staying at its preset 255, hence opaque.
    const bool ok = s.size() == 7 ? std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3
                  : s.size() == 9 ? std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4
                                  : false;
    if (!ok) {
      ctx.Error("\"" + s + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
      return false;
    }
    out = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha is preset to 1, so an array of three components gives an opaque colour. Components are
    // not clamped to 0..1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!JsonFloat(j[i], v[i])) { ctx.Error("expected colour components as numbers"); return false; }
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  ctx.Error("expected a colour: [r, g, b, a] or \"#RRGGBB\"");
  return false;
}

void ReadRecord(std::type_index type, void* record, const Json& j, LoadContext& ctx) {
  const TypeInfo* info = ctx.types.Find(type);
  if (!info) {
    ctx.Error("this field's type is not registered");
    return;
  }
  if (!j.is_object()) {
    ctx.Error("expected an object for " + info->name);
    return;
  }
  // Driven by the keys of the JSON, not by the fields of the type: fields the object does not
  // mention keep what they hold, and one unknown key does not stop the others from being read.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = info->FindField(it.key());
    LoadContext::Scope s(ctx, it.key());
    if (!f) {
      ctx.Error("no field \"" + it.key() + "\" in " + info->name);
      continue;
    }
    f->read(record, *it, ctx);
  }
}

void CopyRecord(std::type_index type, const void* source, void* copy, const CloneContext& ctx) {
  const TypeInfo* info = ctx.types.Find(type);
  if (!info) return;
  // Climbs the base chain so that inherited fields are copied as well as the type's own.
  for (const TypeInfo* t = info; t; t = t->base)
    for (const auto& f : t->fields) f.copy(source, copy, ctx);
}

// Null and prefab paths call `assign` before returning; "#id" references call it later, from a
// fixup. On a fault `assign` is not called at all. Whatever `assign` points into must therefore
// stay in place until the fixups have run.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign) {
  if (j.is_null()) {
    assign(nullptr);
    return;
  }
  if (!j.is_string()) {
    ctx.Error(std::string("expected a reference (\"#id\" or a prefab path), found ") + KindName(j));
    return;
  }
  const std::string ref = j.get<std::string>();
  if (ref.empty() || ref[0] != '#') {
    std::string error;
    auto prefab = ctx.assets.Load<Prefab>(ref, &error);
    if (!prefab || !prefab->root) {
      ctx.Error(error.empty() ? ref + ": not a prefab" : error);
      return;
    }
    assign(prefab->root.Get());
    return;
  }
  // Copied now because the context will have moved on by the time the fixup runs; restoring them
  // there makes a late error name the field that held the reference.
  const std::string objectPath = ctx.objectPath, place = ctx.place;
  ctx.fixups.push_back([ref, objectPath, place, assign = std::move(assign)](LoadContext& c) {
    c.objectPath = objectPath;
    c.place = place;
    const std::size_t slash = ref.find('/');
    // For "#door/Hinge/Pin" the slash is at 5, so four characters from index 1 give "door", and
    // "Hinge/Pin" is left for the child lookup. Without a slash everything after '#' is the id.
    const std::string id = ref.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    auto it = c.ids.find(id);
    if (it == c.ids.end()) {
      c.Error("no object with id \"" + id + "\" in this file");
      return;
    }
    GameObject* g = it->second;
    if (slash != std::string::npos) {
      Transform* t = g->transform().Find(ref.substr(slash + 1));
      if (!t) {
        c.Error("no child \"" + ref.substr(slash + 1) + "\" under \"#" + id + "\"");
        return;
      }
      g = &t->gameObject();
    }
    assign(g);
  });
}

void ReadEvent(BoundEvent& out, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("expected an array of listeners");
    return;
  }
  out.listeners.clear();
  // Sized once, as the deferred lambdas below keep pointers to these elements. A listener that
  // fails to read stays in its slot with a null type and method, which InvokeWith skips.
  out.listeners.resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
    const Json& lj = j[i];
    Listener* l = &out.listeners[i];
    if (!lj.is_object() || !lj.contains("target") || !lj.contains("method")) {
      ctx.Error("a listener needs \"target\" and \"method\" (\"Type.Method\")");
      continue;
    }
    for (auto it = lj.begin(); it != lj.end(); ++it)
      if (it.key() != "target" && it.key() != "method" && it.key() != "arg") ctx.Error("unknown listener key \"" + it.key() + "\"");
    std::string method;
    {
      LoadContext::Scope m(ctx, ".method");
      if (!ReadString(method, lj["method"], ctx)) continue;
    }
    // Splits at the last dot, so a type name may itself contain dots: "A.B.Run" is method "Run" of
    // type "A.B".
    const std::size_t dot = method.rfind('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : ctx.types.Find(method.substr(0, dot));
    if (!type || !type->isComponent) {
      ctx.Error("\"" + method + "\": no component type \"" + (dot == std::string::npos ? method : method.substr(0, dot)) + "\"");
      continue;
    }
    const MethodInfo* m = type->FindMethod(method.substr(dot + 1));
    if (!m) {
      ctx.Error("\"" + method + "\": " + type->name + " has no bindable method \"" + method.substr(dot + 1) + "\"");
      continue;
    }
    l->type = type;
    l->method = m;
    if (lj.contains("arg")) {
      LoadContext::Scope a(ctx, ".arg");
      const Json& aj = lj["arg"];
      Value v;
      // The method's declared kind decides how the JSON is read. After a fault `v` stays at kind
      // None.
      switch (m->arg) {
        case ValueKind::None: ctx.Error(type->name + "." + m->name + " takes no argument"); break;
        case ValueKind::Float: { double d = 0; if (ReadNumber(d, NumberRange::Of<float>(), aj, ctx)) v = Value::Of(static_cast<float>(d)); break; }
        case ValueKind::Int: {
          // Enumeration arguments share kind Int with plain integers; `enumInfo` tells them apart.
          if (m->enumInfo) {
            if (auto e = m->enumInfo->Parse(aj)) v = Value::Of(*e);
            else ctx.Error("\"" + aj.dump() + "\" is not a value of " + m->enumInfo->name);
          } else {
            double d = 0;
            if (ReadNumber(d, NumberRange::Of<int>(), aj, ctx)) v = Value::Of(static_cast<int>(d));
          }
          break;
        }
        case ValueKind::Bool: { bool b = false; if (ReadBool(b, aj, ctx)) v = Value::Of(b); break; }
        case ValueKind::String: { std::string s2; if (ReadString(s2, aj, ctx)) v = Value::Of(s2); break; }
        case ValueKind::Vec2: { Vec2 p; if (ReadVec(&p.x, 2, aj, ctx)) v = Value::Of(p); break; }
        case ValueKind::Object: {
          // Set first: a prefab path fills the reference at once, an id at the end of the file.
          l->arg.kind = ValueKind::Object;
          ReadObjectRef(aj, ctx, [l](GameObject* g) { l->arg.object = Ref<GameObject>(g); });
          break;
        }
      }
      // The object case has filled `l->arg` itself, and a prefab reference is already in it;
      // assigning the empty `v` would wipe it.
      if (m->arg != ValueKind::Object) l->arg = v;
    }
    LoadContext::Scope t(ctx, ".target");
    const TypeInfo* needed = type;
    // `ctx` is captured by reference and must outlive the fixups. The component is checked here
    // only to report it; the target is stored either way, and InvokeWith looks the component up
    // again on each call.
    ReadObjectRef(lj["target"], ctx, [l, needed, &ctx](GameObject* g) {
      if (g && !needed->findOn(*g)) ctx.Error("object \"" + g->name() + "\" has no " + needed->name);
      l->target = Ref<GameObject>(g);
    });
  }
}

void CopyEvent(const BoundEvent& source, BoundEvent& copy, const CloneContext& ctx) {
  // Type and method pointers are shared with the source, while object references are remapped
  // below. Callbacks added by code live in `runtime_` and are not copied.
  copy.listeners = source.listeners;
  for (auto& l : copy.listeners) {
    l.target = ctx.Remap(l.target);
    l.arg.object = ctx.Remap(l.arg.object);
  }
}

}  // namespace engine
