// World: the frame loop, lifecycle dispatch and deferred structural changes.
#include "engine/frame/World.h"

#include <algorithm>

#include "engine/assets/ArtWarmUp.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/BlockPool.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/RendererRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      settings_(std::make_unique<Settings>(config_.settingsPath)),
      types_(std::make_unique<TypeRegistry>()),
      renderers_(std::make_unique<RendererRegistry>(*this)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent)),
      templates_(std::make_unique<Scene>("Templates", Scene::Kind::Templates)),
      active_(std::make_unique<Scene>("Untitled", Scene::Kind::Regular)) {
  settings_->ReportChangesTo(&events_);
  assets_ = std::make_unique<AssetDatabase>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  // Room for what a game destroys in play (a table's cards, a round's effects), so the first
  // time it does grows no list.
  pendingDestroy_.reserve(kDestroyRoom);
  timedDestroy_.reserve(kDestroyRoom);
  tearDownKids_.reserve(kDestroyRoom);
  previousCurrent_ = gCurrent;
  gCurrent = this;
}

World::~World() {
  // Scenes go first, while the registry and assets their objects may use are still here.
  scenes_.reset();
  for (Scene* s : {active_.get(), persistent_.get(), templates_.get()}) TearDownScene(*s);
  active_.reset();
  persistent_.reset();
  templates_.reset();
  assets_.reset();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

// ---- lifecycle dispatch ---------------------------------------------------------------------

void World::AwakeAndEnable(Component& c) {
  if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (!c.owner_->activeInHierarchy()) return;  // Awake switched its object off
  }
  if (c.enabled_ && !c.live_) {
    c.live_ = true;
    ComponentBecameLive(c);
    c.OnEnable();
    if (!c.started_) pendingStart_.emplace_back(&c);
  }
}

void World::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  ComponentStoppedLive(c);
  c.OnDisable();
}

void World::ComponentBecameLive(Component& c) {
  ++liveCount_;
  renderers_->Added(c);
  for (int l = 0; l < 3; ++l) {
    if (!(c.callbacks_ & (1 << l))) continue;
    c.slots_[l] = static_cast<std::ptrdiff_t>(lists_[l].items.size());
    lists_[l].items.push_back(&c);
    ++lists_[l].count;
  }
}

void World::ComponentStoppedLive(Component& c) {
  --liveCount_;
  renderers_->Removed(c);
  for (int l = 0; l < 3; ++l) {
    if (c.slots_[l] < 0) continue;
    lists_[l].items[static_cast<std::size_t>(c.slots_[l])] = nullptr;
    c.slots_[l] = -1;
    --lists_[l].count;
  }
}

template <class F>
void World::CallEach(int list, F call) {
  auto& items = lists_[list].items;
  for (std::size_t i = 0; i < items.size(); ++i)  // by index: a call may enable more
    if (Component* c = items[i]; c && c->started_) call(c);
}

void World::RunUpdates() {
  // As CallEach, except that a kind with a run step takes its run of neighbours in one call.
  const auto& items = lists_[1].items;
  for (std::size_t i = 0; i < items.size();) {
    Component* c = items[i];
    if (c && c->updateRun_) {
      const std::size_t next = c->updateRun_(items, i);
      i = next > i ? next : i + 1;
      continue;
    }
    if (c && c->started_) c->Update();
    ++i;
  }
}

std::uint32_t World::HierarchyOrder(const GameObject& g) {
  if (numberedVersion_ != hierarchyVersion_) NumberHierarchy();
  return g.hierarchyOrder_;
}

void World::NumberHierarchy() {
  numberedVersion_ = hierarchyVersion_;
  std::uint32_t next = 0;
  struct Numberer {
    std::uint32_t& next;
    void Walk(GameObject& g) {
      g.hierarchyOrder_ = next++;
      for (Transform* k : g.transform().children()) Walk(k->gameObject());
    }
  } numberer{next};
  for (Scene* s : {active_.get(), persistent_.get()})
    for (Transform* r : s->roots()) numberer.Walk(r->gameObject());
}

void World::Activate(GameObject& root) {
  if (root.activeInHierarchy()) root.PropagateActive(true);
}

// ---- the frame ------------------------------------------------------------------------------

void World::RunStarts() {
  // Start may enable more components; they start in this same step.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

void World::Step(float realDeltaSeconds) {
  gCurrent = this;
  // 0. art warm-up
  ArtWarmUp::Shared().Run();
  // 1. time
  const float real = std::clamp(realDeltaSeconds, 0.f, Time::kMaximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = real;
  time_.deltaTime = real * time_.timeScale;
  time_.unscaledTime += real;
  time_.time += time_.deltaTime;
  routineTable_.BeginFrame();
  // 2. input
  input_.BeginFrame();
  // 3. start
  RunStarts();
  // 4. pointer
  pointer_.Run(*this);
  // 5. fixed steps
  fixedAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    CallEach(0, [](Component* c) { c->FixedUpdate(); });
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    RunStarts();
  }
  // 6. update
  RunUpdates();
  // 7. routines
  routineTable_.ResumeFrame();
  // 8. late update
  CallEach(2, [](Component* c) { c->LateUpdate(); });
  // 9. render
  if (onRender) onRender(*this);
  ArtWarmUp::Shared().FrameDrawn();
  // 10. end of frame
  if (endOfFrameWanted_) {
    endOfFrameWanted_ = false;
    inEndOfFrame_ = true;
    routineTable_.ResumeEndOfFrame();
    inEndOfFrame_ = false;
  }
  // 11. destruction
  ApplyDestruction();
  // 12. scene change
  scenes_->ApplyPending();
  // 13. settings
  settings_->Save();
  // 14. block reserve
  if (time_.unscaledTime - sceneStartedAt_ < kQuietStartSeconds) ReserveBlocks();

  for (int l = 0; l < 3; ++l) {
    CallList& list = lists_[l];
    if (list.count * 2 >= list.items.size()) continue;
    std::size_t n = 0;
    for (Component* c : list.items)
      if (c) { c->slots_[l] = static_cast<std::ptrdiff_t>(n); list.items[n++] = c; }
    list.items.resize(n);
  }
}

// ---- objects --------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Scene* scene) {
  Scene& s = scene ? *scene : *active_;
  auto g = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = g.get();
  s.Adopt(std::move(g));
  s.roots_.push_back(&raw->transform());
  if (!s.dormant()) NoteHierarchyChanged();
  Activate(*raw);
  return raw;
}

void World::Destroy(Object* object, float delaySeconds) {
  if (!object || object->destroyRequested_) return;
  if (delaySeconds > 0) {
    timedDestroy_.push_back({Ref<Object>(object), time_.time + delaySeconds});
    return;
  }
  object->destroyRequested_ = true;
  NoteLayoutInputGone(*object);
  pendingDestroy_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  object->destroyRequested_ = true;
  NoteLayoutInputGone(*object);
  DestroyNow(object);
}

void World::NoteLayoutInputGone(Object& object) {
  // Lookups skip a component from the moment its destruction is asked for.
  if (auto* c = dynamic_cast<Component*>(&object); c && c->owner_) c->transform().MarkLayoutDirty();
}

void World::ApplyDestruction() {
  for (std::size_t i = 0; i < timedDestroy_.size();) {
    if (time_.time + 1e-9 >= timedDestroy_[i].at) {
      if (Object* o = timedDestroy_[i].target.Get()) Destroy(o);
      timedDestroy_.erase(timedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; those go in this same step.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
    if (Object* o = pendingDestroy_[i].Get()) DestroyNow(o);
  pendingDestroy_.clear();
}

void World::TearDown(GameObject& g) {
  // Parents hear of their destruction before their children do.
  g.routines_.DropAll();
  for (auto& c : g.components_) {
    Disable(*c);
    if (!c->destroyed_) {
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  // The children as they are now (OnDestroy may move them), on a stack the nested calls share
  // and whose room the world keeps.
  const std::size_t from = tearDownKids_.size();
  const std::vector<Transform*>& kids = g.transform().children();
  tearDownKids_.insert(tearDownKids_.end(), kids.begin(), kids.end());
  const std::size_t to = tearDownKids_.size();
  for (std::size_t i = from; i < to; ++i) TearDown(tearDownKids_[i]->gameObject());
  tearDownKids_.resize(from);
  // Release from the scene and free; children were freed by their own TearDown.
  Scene* s = g.scene();
  g.transform().Detach();
  if (s) s->Release(g).reset();
}

void World::DestroyNow(Object* object) {
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    TearDown(*g);
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  if (!c || dynamic_cast<Transform*>(c)) return;  // a transform goes only with its object
  GameObject& owner = c->gameObject();
  // Its routines may be member functions of it: they go before it does.
  owner.routines_.DropStartedBy(*c);
  Disable(*c);
  if (!c->destroyed_) {
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  auto& list = owner.components_;
  list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
  owner.transform().MarkLayoutDirty();
}

void World::MoveToScene(GameObject& root, Scene& scene, bool activate) {
  Scene* from = root.scene();
  if (from == &scene) return;
  const bool wasActive = root.activeInHierarchy();
  NoteHierarchyChanged();
  if (from) {
    auto& roots = from->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root.transform()), roots.end());
  }
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g->scene()) scene.Adopt(g->scene()->Release(*g));
    for (Transform* k : g->transform().children()) stack.push_back(&k->gameObject());
  }
  if (!root.transform().parent()) scene.roots_.push_back(&root.transform());
  root.transform().MarkLayoutDirty();  // active or dormant now, or under other roots
  const bool nowActive = root.activeInHierarchy();
  if (activate && wasActive != nowActive) root.PropagateActive(nowActive);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root()->gameObject();
  if (root.scene() == templates_.get()) return;
  MoveToScene(root, *persistent_);
}

void World::TearDownScene(Scene& s) {
  // Taken out first, so that each root's teardown need not search the list.
  std::vector<Transform*> roots;
  roots.swap(s.roots_);
  NoteHierarchyChanged();
  for (Transform* r : roots) TearDown(r->gameObject());
}

std::unique_ptr<Scene> World::ReplaceActiveScene(std::unique_ptr<Scene> next) {
  TearDownScene(*active_);
  std::swap(active_, next);
  sceneStartedAt_ = time_.unscaledTime;
  NoteHierarchyChanged();
  return next;
}

}  // namespace engine
