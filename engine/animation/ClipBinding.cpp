// Resolving curves and events against a hierarchy, and writing poses.
#include "engine/animation/ClipBinding.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/LoadContext.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

// Resolves a clip's curves to channels and its events to listeners once, at construction, then
// writes poses by walking the channels. Bind leaves out a curve whose child or component is
// missing; Apply hands the others to Write with the clip time. Channels point into the clip's
// curves, so the clip is held for as long as the binding, while objects and components are held
// through Refs and checked at every write. Binding faults go through Fault and may be kept quiet,
// but a value refused during a write is logged in either mode.
ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root, Faults faults)
    : clip_(std::move(clip)), rootName_(root.name()), faults_(faults) {
  World& w = root.world();
  writer_ = std::make_unique<LoadContext>(w, w.types(), w.assets(), clip_->path);
  Bind(root);
}

// Defined here because the header only forward-declares LoadContext, and the unique_ptr that owns
// one needs the full type to delete it.
ClipBinding::~ClipBinding() = default;

// Reads the channel's curve and index, so Bind sets both before anything can fault.
std::string ClipBinding::Where(const Channel& c) const {
  return clip_->path + ": curves[" + std::to_string(c.index) + "] (" + c.curve->property + ") on \"" + rootName_ +
         (c.curve->path.empty() ? "" : "/" + c.curve->path) + "\"";
}

void ClipBinding::Fault(const std::string& message) {
  // Cleared in both modes, so a quiet binding still shows through complete() that something is
  // missing.
  complete_ = false;
  if (faults_ == Faults::Log) LogError(message);
}

void ClipBinding::Bind(GameObject& root) {
  const TypeRegistry& types = root.world().types();
  for (std::size_t i = 0; i < clip_->curves.size(); ++i) {
    const AnimationCurve& curve = clip_->curves[i];
    Channel c;
    c.curve = &curve;
    c.index = i;
    GameObject* target = &root;
    if (!curve.path.empty()) {
      Transform* t = root.transform().Find(curve.path);
      if (!t) {
        Fault(Where(c) + ": no child \"" + curve.path + "\"");
        continue;
      }
      target = &t->gameObject();
    }
    c.object = target;
    const std::string& p = curve.property;
    if (p == "GameObject.active") {
      c.kind = Kind::Active;
    } else {
      // "Transform.localPosition.x" splits into the type "Transform" and the rest
      // "localPosition.x"; the field is then "localPosition" and the axis 'x' - 'x' = 0. With no
      // second dot the axis stays -1, the whole vector.
      const std::size_t dot = p.find('.');
      const std::string typeName = p.substr(0, dot), rest = p.substr(dot + 1);
      if (typeName == "Transform") {
        c.kind = Kind::TransformVector;
        const std::string field = rest.substr(0, rest.find('.'));
        c.vector = field == "localPosition" ? 0 : field == "localEulerAngles" ? 1 : 2;
        if (rest.find('.') != std::string::npos) c.axis = rest.back() - 'x';
      } else {
        const TypeInfo* type = types.Find(typeName);
        Component* comp = type && type->findOn ? type->findOn(*target) : nullptr;
        if (!comp) {
          Fault(Where(c) + ": the object has no " + typeName);
          continue;
        }
        c.kind = Kind::Field;
        c.component = comp;
        c.field = type->FindField(rest);
      }
    }
    channels_.push_back(c);
  }

  // Events are bound listeners whose "#self" is the animated object.
  LoadContext ctx(root.world(), types, root.world().assets(), clip_->path);
  ctx.ids["self"] = &root;
  // Sized before reading, so elements stay put until the fixups have run and event i here matches
  // event i of the clip, whose time eventTime reads.
  events_.resize(clip_->events.size());
  for (std::size_t i = 0; i < clip_->events.size(); ++i) {
    LoadContext::Scope s(ctx, "events[" + std::to_string(i) + "]");
    ReadEvent(events_[i], Json::array({clip_->events[i].listener}), ctx);
  }
  // Run before the errors are reported, so that faults the fixups add are included.
  for (auto& fix : ctx.fixups) fix(ctx);
  for (const auto& e : ctx.errors) Fault(e + " (animated object \"" + rootName_ + "\")");
}

void ClipBinding::Apply(float clipTime) {
  for (Channel& c : channels_)
    if (!c.broken) Write(c, clipTime);
}

void ClipBinding::Write(Channel& c, float clipTime) {
  GameObject* object = c.object.Get();
  if (!object) return;
  const AnimationCurve& curve = *c.curve;
  switch (c.kind) {
    case Kind::Active: {
      const bool on = curve.KeyAt(clipTime).raw.get<bool>();
      // Poses are written again and again; SetActive is called only when the state really changes.
      if (object->activeSelf() != on) object->SetActive(on);
      return;
    }
    case Kind::TransformVector: {
      float v[4];
      curve.Sample(clipTime, v);
      Transform& t = object->transform();
      // Starts from the current vector so that parts the curve does not drive keep their value: a
      // y curve sampling 2 turns (1, 5, 3) into (1, 2, 3), and a two-component curve leaves z
      // alone.
      Vec3 value = c.vector == 0 ? t.localPosition() : c.vector == 1 ? t.localEulerAngles() : t.localScale();
      if (c.axis < 0) {
        value.x = v[0];
        value.y = v[1];
        if (curve.components == 3) value.z = v[2];
      } else {
        (c.axis == 0 ? value.x : c.axis == 1 ? value.y : value.z) = v[0];
      }
      if (c.vector == 0) t.SetLocalPosition(value);
      else if (c.vector == 1) t.SetLocalEulerAngles(value);
      else t.SetLocalScale(value);
      return;
    }
    case Kind::Field: {
      Component* comp = c.component.Get();
      if (!comp) return;
      if (curve.components > 0 && c.field && c.field->animate) {
        float v[4];
        curve.Sample(clipTime, v);
        if (c.field->animate(static_cast<void*>(comp), v, curve.components)) return;
      }
      // Keys of other values, and numbers the field does not take, go the way of scene data
      // (which also reports the fault).
      Json value;
      if (curve.components == 0) {
        value = curve.KeyAt(clipTime).raw;
      } else {
        float v[4];
        curve.Sample(clipTime, v);
        if (curve.components == 1) value = v[0];
        else value = Json(std::vector<float>(v, v + curve.components));
      }
      // The outcome of the read is judged by whether the error list grew.
      const std::size_t before = writer_->errors.size();
      c.field->read(static_cast<void*>(comp), value, *writer_);
      if (writer_->errors.size() != before) {
        // Apply skips the channel from now on, so the fault is logged once and not at every pose.
        c.broken = true;
        LogError(Where(c) + ": " + writer_->errors.back());
        writer_->errors.clear();
      }
      return;
    }
  }
}

}  // namespace engine
