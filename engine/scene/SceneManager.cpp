// Scene loading: immediate, deferred to the end of the frame, and sliced across frames.
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Every string in the document that names a file an asset loader knows.
void CollectAssets(const Json& j, const AssetDatabase& db, std::vector<std::string>& out) {
  // The cheap tests come first, so HasLoaderFor is asked only about strings that contain a dot and
  // do not start with '#'. The search of `out` keeps each path once, in the order first met, so an
  // asset named by many objects is preloaded once.
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (!s.empty() && s[0] != '#' && s.find('.') != std::string::npos && db.HasLoaderFor(s) &&
        std::find(out.begin(), out.end(), s) == out.end())
      out.push_back(s);
  } else if (j.is_structured()) {
    // Iterating an object yields its values, so keys are not tested, only what they map to, at any
    // depth.
    for (const auto& v : j) CollectAssets(v, db, out);
  }
}

}  // namespace

// One background load. `stage` says which step Advance runs next: 0 reads, 1 parses, 2 preloads
// assets, 3 builds and activates. `op` is shared with the caller, who may keep it after the job is
// erased.
struct SceneManager::Job {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
  int stage = 0;
  std::string text;
  Json doc;
  std::vector<std::string> assets;
  std::size_t nextAsset = 0;
};

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

bool SceneManager::HasScene(const std::string& name) const {
  return std::find(buildList_.begin(), buildList_.end(), name) != buildList_.end() ||
         std::find(showcases_.begin(), showcases_.end(), name) != showcases_.end();
}

std::string SceneManager::SceneFile(const std::string& name) const {
  // A name in both lists resolves to the showcase file.
  const bool showcase = std::find(showcases_.begin(), showcases_.end(), name) != showcases_.end();
  return (showcase ? "scenes/showcases/" : "scenes/") + name + ".json";
}

const std::string& SceneManager::activeSceneName() const { return world_.activeScene().name(); }

// The switch both kinds of load end with. It is called only after the whole document has been
// built, so a broken scene never gets as far as replacing the current one.
bool SceneManager::Activate(const std::string& name, std::vector<GameObject*>& roots) {
  auto next = std::make_unique<Scene>(name, Scene::Kind::Regular);
  // Ownership passes to the world on the next line, so the raw pointer has to be taken first.
  Scene* scene = next.get();
  world_.ReplaceActiveScene(std::move(next));
  // Before the new objects wake, so what they play in Awake is logged after their scene.
  world_.events().Scene(name);
  for (GameObject* r : roots) world_.MoveToScene(*r, *scene);
  // Listeners run last, when the roots are already in the new scene.
  for (auto& cb : sceneLoaded) cb(*scene);
  return true;
}

bool SceneManager::LoadSceneNow(const std::string& name, std::vector<std::string>* errorsOut) {
  std::vector<std::string> errors;
  // Adds the fault to those collected so far, logs them all and hands the caller a copy.
  // `errorsOut` is assigned, so whatever it held before is replaced.
  auto fail = [&](const std::string& e) {
    errors.push_back(e);
    for (auto& m : errors) LogError(m);
    if (errorsOut) *errorsOut = errors;
    return false;
  };
  if (!HasScene(name)) return fail("scene \"" + name + "\" is not in the build list");
  const std::string file = SceneFile(name);
  std::string why;
  const auto full = world_.assets().Resolve(file, &why);
  if (full.empty()) return fail(file + ": " + why);
  Json doc = ReadJsonFile(full, why);
  if (doc.is_discarded()) return fail(file + ": " + why);
  std::vector<GameObject*> roots;
  if (!SceneLoader::Build(world_, doc, file, roots, errors)) {
    for (auto& m : errors) LogError(m);
    if (errorsOut) *errorsOut = errors;
    return false;
  }
  const bool started = Activate(name, roots);
  // Art the load used (its objects read pixels) was rasterised side by side on the workers: a
  // load is done when it is. The rest waits for the first frame (engine/assets/ArtWarmUp.h).
  SvgTexture::WaitForRasters();
  return started;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    LogError("scene \"" + name + "\" is not in the build list");
    return false;
  }
  // Only the name is kept: a second call before ApplyPending overwrites the first, and the last
  // one wins.
  pendingImmediate_ = name;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    LogError("scene \"" + name + "\" is not in the build list");
    return nullptr;
  }
  auto job = std::make_unique<Job>();
  job->name = name;
  job->op = std::make_shared<AsyncOperation>();
  // `job` is null once moved into the list, so the operation is copied out beforehand.
  auto op = job->op;
  jobs_.push_back(std::move(job));
  return op;
}

void SceneManager::Advance(Job& job) {
  AsyncOperation& op = *job.op;
  const std::string file = SceneFile(job.name);
  // Failing also sets `isDone`, which is what makes ApplyPending drop the job. A caller therefore
  // has to look at `failed` to tell the two endings apart.
  auto fail = [&](const std::string& e) {
    op.errors.push_back(e);
    for (auto& m : op.errors) LogError(m);
    op.failed = op.isDone = true;
  };
  switch (job.stage) {
    case 0: {
      std::string why;
      const auto full = world_.assets().Resolve(file, &why);
      if (full.empty()) return fail(file + ": " + why);
      std::ifstream in(full, std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      if (!in) return fail(file + ": cannot be read");
      job.text = s.str();
      op.progress = 0.05f;
      job.stage = 1;
      return;
    }
    case 1: {
      std::string why;
      job.doc = ParseJson(job.text, why);
      job.text.clear();
      if (job.doc.is_discarded()) return fail(file + ": " + why);
      CollectAssets(job.doc, world_.assets(), job.assets);
      op.progress = 0.1f;
      job.stage = 2;
      return;
    }
    case 2: {
      // A few milliseconds of asset work a frame keeps the fader smooth while loading.
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(6);
      // The clock is read after an asset has been loaded, so even a slow asset leaves the load one
      // step further each frame.
      while (job.nextAsset < job.assets.size()) {
        std::string why;
        // An asset that cannot be preloaded is only a warning, and the load goes on.
        if (!world_.assets().Preload(job.assets[job.nextAsset], &why)) LogWarning(file + ": " + why);
        ++job.nextAsset;
        if (sliceAssets_ && std::chrono::steady_clock::now() >= until) break;
      }
      // With 4 of 10 assets done this gives 0.1 + 0.8 * 0.4 = 0.42. An empty list counts as
      // complete, which avoids dividing zero by zero.
      op.progress = 0.1f + 0.8f * (job.assets.empty() ? 1.f : static_cast<float>(job.nextAsset) / job.assets.size());
      if (job.nextAsset >= job.assets.size()) job.stage = 3;
      return;
    }
    case 3: {
      // The job stays in this stage and asks again each frame. Nothing has been built yet, and
      // progress still stands at the 0.9 that the last asset brought it to.
      if (!op.allowSceneActivation) return;
      std::vector<GameObject*> roots;
      std::vector<std::string> errors;
      if (!SceneLoader::Build(world_, job.doc, file, roots, errors)) {
        // The build faults are copied first, so that `fail` logs them along with its summary line.
        op.errors = errors;
        return fail("scene \"" + job.name + "\" was not loaded");
      }
      op.progress = 0.9f;
      Activate(job.name, roots);
      op.progress = 1.f;
      op.isDone = true;
      return;
    }
    default: return;
  }
}

// An immediate load goes first, then each background job advances by one stage, so a job needs at
// least four calls: read, parse, assets, build.
void SceneManager::ApplyPending() {
  if (!pendingImmediate_.empty()) {
    // The request is taken out before loading, because Awake code run by the load may call
    // LoadScene. That new name then survives for the next call.
    const std::string name = std::move(pendingImmediate_);
    pendingImmediate_.clear();
    LoadSceneNow(name);
  }
  // Indexed on purpose: activating a scene runs game code that may call LoadSceneAsync and grow
  // `jobs_`. The size is read afresh each turn, and the Job being advanced stays put because the
  // vector holds only pointers to it.
  for (std::size_t i = 0; i < jobs_.size(); ++i) Advance(*jobs_[i]);
  jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->op->isDone; }), jobs_.end());
}

}  // namespace engine
