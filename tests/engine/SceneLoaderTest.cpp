// Scene files: building, references, prefabs with overrides, bound events, Instantiate with
// remapping, and the table of broken inputs with the message each must give.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/registry/TypeRegistry.h"
#include "engine/scene/PrefabLoader.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

// Writes small scene, prefab and asset files into a folder of the test's own, loads them through
// the scene manager and checks the objects that come out, or the messages when loading is refused.
// Holder carries one field for each kind of value a file can set, and Target records the calls
// that Holder's events make on it. The fixture registers both types, their enumeration and two
// asset loaders before any file is read, since files name types, fields and methods by their
// registered text. The last tests need no files and work on a plain world or a lone event.
enum class Mood { CALM, HAPPY };

// Each method leaves a trace in a field of its own, so a test can tell which bound call arrived
// and with what argument.
struct Target : engine::Component {
  int hits = 0;
  float lastFloat = 0;
  std::string lastString;
  Mood lastMood = Mood::CALM;
  engine::GameObject* lastObject = nullptr;
  void Hit() { ++hits; }
  void TakeObject(engine::GameObject* g) { lastObject = g; }
  void TakeFloat(float f) { lastFloat = f; }
  void TakeString(std::string s) { lastString = std::move(s); }
  void TakeMood(Mood m) { lastMood = m; }
};

struct Blob {
  std::string text;
};
struct SlowBlob {};

// The defaults differ from the values the tests write, so a field the loader skipped shows up:
// count starts at 1 and is read as 3, flag starts false and is read as true.
struct Holder : engine::Component {
  std::shared_ptr<Blob> blob;
  std::shared_ptr<SlowBlob> slow;
  int count = 1;
  float speed = 0;
  bool flag = false;
  std::string label;
  Mood mood = Mood::CALM;
  engine::Vec2 point;
  engine::Color tint;
  engine::Ref<engine::GameObject> other;
  engine::Ref<Target> target;
  std::vector<engine::Ref<Target>> targets;
  engine::BoundEvent onFire;
  engine::BoundEventT<float> onValue;
};

}  // namespace

// The names a file may use for Mood. An explicit specialisation has to stand in a namespace
// enclosing the template, which is why the unnamed namespace is closed before it and opened again
// after it.
template <>
struct engine::EnumNames<Mood> {
  static constexpr std::pair<const char*, Mood> values[] = {{"CALM", Mood::CALM}, {"HAPPY", Mood::HAPPY}};
};

namespace {

// Gives each test a content folder and a world that reads from it. The folder name holds the
// process id and the test name, so tests running side by side do not write over each other's
// Test.json.
class SceneFiles : public ::testing::Test {
 protected:
  // dir must stay declared before w: members are built in order of declaration, and MakeDir, which
  // runs while w is being built, reads dir and creates the folders under it.
  SceneFiles() : dir(std::filesystem::temp_directory_path() / ("quibbo-scenes-" + std::to_string(::getpid()) + "-" + Name())),
                 w(1, MakeDir()) {
    engine::RegisterPrefabLoader(w->assets());
    auto& r = w->types();
    r.Enum<Mood>("Mood");
    r.Component<Target>("Target")
        .Method("Hit", &Target::Hit)
        .Method("TakeFloat", &Target::TakeFloat)
        .Method("TakeString", &Target::TakeString)
        .Method("TakeMood", &Target::TakeMood)
        .Method("TakeObject", &Target::TakeObject);
    // The texts here are the keys a scene file uses. A member without a line here is refused as an
    // unknown field, as the misspelt "cuont" is in the table of broken inputs.
    r.Component<Holder>("Holder")
        .Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("flag", &Holder::flag)
        .Field("label", &Holder::label)
        .Field("mood", &Holder::mood)
        .Field("point", &Holder::point)
        .Field("tint", &Holder::tint)
        .Field("other", &Holder::other)
        .Field("target", &Holder::target)
        .Field("targets", &Holder::targets)
        .Field("onFire", &Holder::onFire)
        .Field("onValue", &Holder::onValue)
        .Field("blob", &Holder::blob)
        .Field("slow", &Holder::slow);
    w->assets().RegisterLoader<Blob>({"*.blob"}, [](engine::AssetDatabase&, const std::filesystem::path& full,
                                                    const std::string&, std::string&) {
      auto b = std::make_shared<Blob>();
      // The stream operator reads one word, up to the first white space, which is enough for the
      // "hello" the test stores.
      std::ifstream(full) >> b->text;
      return b;
    });
    // Stands for art that is slow to read on a slow or busy machine.
    w->assets().RegisterLoader<SlowBlob>({"*.slowblob"}, [](engine::AssetDatabase&, const std::filesystem::path&,
                                                        const std::string&, std::string&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return std::make_shared<SlowBlob>();
    });
    w->scenes().SetBuildList({"Test"});
  }
  // The folder is removed while w still exists, since members are destroyed only after this body
  // has run.
  ~SceneFiles() override { std::filesystem::remove_all(dir); }

  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  std::filesystem::path MakeDir() {
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    return dir;
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Every call writes over the same scenes/Test.json, the one scene in the build list, so a second
  // Load in a test is a scene change to new content. Pass errors to get the messages as a list;
  // without it a test looks for them in the log.
  bool Load(const std::string& sceneText, std::vector<std::string>* errors = nullptr) {
    Write("scenes/Test.json", sceneText);
    return w->scenes().LoadSceneNow("Test", errors);
  }
  // Looks through the roots of the active scene only and gives the first one with that name, or
  // null. Children have to be reached from their root through Transform::Find.
  engine::GameObject* Root(const std::string& name) {
    for (auto* t : w->activeScene().roots())
      if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
  }

  std::filesystem::path dir;
  test::TestWorld w;
};

TEST_F(SceneFiles, FieldsReferencesAndEventsResolve) {
  Write("prefabs/kid.json", R"({ "root": { "name": "KidTemplate" } })");
  // H comes first and points to T and K further down, so references can be resolved only once all
  // the objects exist. "#t" names an object by id, and "#k/Kid" goes on from there by child name,
  // even under an inactive parent. The same "#t" gives the object for the field other and its
  // Target component for the field target.
  ASSERT_TRUE(Load(R"({
    // comments are allowed
    "objects": [
      { "id": "h", "name": "H", "components": [
          { "type": "Holder", "count": 3, "speed": 1.5, "flag": true, "label": "hi", "mood": "happy",
            "point": [1, 2], "tint": "#FF000080", "other": "#t", "target": "#t", "targets": ["#t", "#k/Kid"],
            "onFire": [ { "target": "#t", "method": "Target.Hit" },
                        { "target": "#t", "method": "Target.TakeString", "arg": "fixed" },
                        { "target": "#t", "method": "Target.TakeMood", "arg": "HAPPY" },
                        { "target": "#t", "method": "Target.TakeObject", "arg": "prefabs/kid.json" } ],
            "onValue": [ { "target": "#t", "method": "Target.TakeFloat" } ] } ] },
      { "id": "t", "name": "T", "components": [ { "type": "Target" } ] },
      { "id": "k", "name": "K", "active": false, "children": [ { "name": "Kid", "components": [ { "type": "Target" } ] } ] }
    ] })"));
  Holder* h = Root("H")->GetComponent<Holder>();
  Target* t = Root("T")->GetComponent<Target>();
  ASSERT_TRUE(h && t);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 1.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "hi");
  EXPECT_EQ(h->mood, Mood::HAPPY);
  EXPECT_EQ(h->point, engine::Vec2(1, 2));
  // The last pair of digits in #FF000080 is alpha: hex 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(h->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(h->other.Get(), &t->gameObject());
  EXPECT_EQ(h->target.Get(), t);
  ASSERT_EQ(h->targets.size(), 2u);
  EXPECT_EQ(h->targets[1]->gameObject().name(), "Kid");
  EXPECT_FALSE(Root("K")->activeSelf());
  // One Invoke runs all four entries of the list, each handing over its own fixed "arg" turned
  // into the type its method takes.
  h->onFire.Invoke();
  EXPECT_EQ(t->hits, 1);
  EXPECT_EQ(t->lastString, "fixed");
  EXPECT_EQ(t->lastMood, Mood::HAPPY);
  ASSERT_NE(t->lastObject, nullptr) << "a prefab as the argument: its template";
  EXPECT_EQ(t->lastObject->name(), "KidTemplate");
  // This entry has no "arg" in the file, so the value given to Invoke is what reaches the method.
  h->onValue.Invoke(0.75f);
  EXPECT_FLOAT_EQ(t->lastFloat, 0.75f);
}

TEST_F(SceneFiles, PrefabInstancesTakeOverridesAndStayIndependent) {
  Write("prefabs/thing.json", R"({ "root": { "name": "Thing", "components": [ { "type": "Holder", "count": 5 } ],
      "children": [ { "id": "inner", "name": "Inner", "components": [ { "type": "Target" } ] } ] } })");
  // One bad entry in "set" refuses the whole scene, though the other two entries are good. The
  // next load drops just that entry and succeeds.
  ASSERT_TRUE(Load(R"({ "objects": [
      { "id": "a", "prefab": "prefabs/thing.json", "name": "A",
        "set": { "Holder.count": 7, "Holder.target": "#a/Inner", "Inner:Target.enabled": null } },
      { "prefab": "prefabs/thing.json" } ] })") == false);  // Target has no field "enabled"
  ASSERT_TRUE(Load(R"({ "objects": [
      { "id": "a", "prefab": "prefabs/thing.json", "name": "A", "set": { "Holder.count": 7, "Holder.target": "#a/Inner" } },
      { "prefab": "prefabs/thing.json" } ] })"));
  Holder* a = Root("A")->GetComponent<Holder>();
  // The second instance gives no name and no overrides, so it keeps the template's name Thing and
  // its count of 5. The 7 set on the first instance must not have reached the template.
  Holder* b = Root("Thing")->GetComponent<Holder>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->count, 7);
  EXPECT_EQ(b->count, 5);
  EXPECT_EQ(a->target->gameObject().transform().parent(), &a->transform());
}

// Covers both places where a reference can sit, plain fields and the targets of bound events. Each
// has one target inside the copied subtree and one outside it.
TEST_F(SceneFiles, InstantiateRemapsReferencesInsideTheCopy) {
  ASSERT_TRUE(Load(R"({ "objects": [
      { "id": "root", "name": "Root", "components": [
          { "type": "Holder", "target": "#kid", "other": "#outside",
            "onFire": [ { "target": "#kid", "method": "Target.Hit" }, { "target": "#outside", "method": "Target.Hit" } ] } ],
        "children": [ { "id": "kid", "name": "Kid", "components": [ { "type": "Target" } ] } ] },
      { "id": "outside", "name": "Outside", "components": [ { "type": "Target" } ] } ] })"));
  engine::GameObject* original = Root("Root");
  engine::GameObject* copy = w->Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  Holder* h = copy->GetComponent<Holder>();
  Target* copyKid = copy->transform().Find("Kid")->gameObject().GetComponent<Target>();
  Target* outside = Root("Outside")->GetComponent<Target>();
  EXPECT_EQ(h->target.Get(), copyKid) << "inside the copied subtree: the copy";
  EXPECT_EQ(h->other.Get(), &outside->gameObject()) << "outside: the same target";
  // Fired on the copy only: one hit for the copied Kid, one for the shared Outside, and none for
  // the original Kid, which would have been hit had the event kept its old target.
  h->onFire.Invoke();
  EXPECT_EQ(copyKid->hits, 1);
  EXPECT_EQ(outside->hits, 1);
  EXPECT_EQ(original->transform().Find("Kid")->gameObject().GetComponent<Target>()->hits, 0);
}

TEST_F(SceneFiles, BrokenInputsAreRefusedWithTheirPlace) {
  // The message is searched for as a part of the whole output, so a row may leave out the leading
  // file name or object path when another row already covers it.
  struct Case { const char* scene; const char* message; };
  // The rows run from the text as a whole to single values. The number rows sit just past a limit:
  // 3000000000 is above the largest 32-bit int, 2147483647, and 1e39 is above the largest float,
  // about 3.4e38. 4294967296 is 2 to the 32nd, which cut down to 32 bits would be 0 and pass for
  // CALM, so the range has to be checked before any narrowing.
  const Case cases[] = {
      {R"({ "objects": [ { "name": "A", )", "scenes/Test.json: line 1"},
      {R"([1, 2])", "scenes/Test.json: the file must hold a JSON object"},
      {R"({ "things": [] })", "scenes/Test.json: unknown key \"things\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
       "scenes/Test.json: object \"A\": components[0]: no component type \"Nope\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "cuont": 1 } ] } ] })",
       "scenes/Test.json: object \"A\": Holder.cuont: no field \"cuont\" in Holder"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "count": "three" } ] } ] })",
       "object \"A\": Holder.count: expected a number, found a string"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "count": 1.5 } ] } ] })",
       "Holder.count: expected a whole number"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "mood": "GRUMPY" } ] } ] })",
       "Holder.mood: \"GRUMPY\" is not a value of Mood (CALM, HAPPY)"},
      {R"({ "objects": [ { "name": "P", "children": [ { "name": "A", "components": [ { "type": "Holder", "target": "#missing" } ] } ] } ] })",
       "object \"P/A\": Holder.target: no object with id \"missing\" in this file"},
      {R"({ "objects": [ { "id": "x", "name": "X" }, { "name": "A", "components": [ { "type": "Holder", "target": "#x" } ] } ] })",
       "Holder.target: object \"X\" has no component of the type this field needs"},
      {R"({ "objects": [ { "id": "t", "name": "T", "components": [ { "type": "Target" } ] },
          { "name": "A", "components": [ { "type": "Holder", "onFire": [ { "target": "#t", "method": "Target.Miss" } ] } ] } ] })",
       "Holder.onFire[0]: \"Target.Miss\": Target has no bindable method \"Miss\""},
      {R"({ "objects": [ { "id": "t", "name": "T" },
          { "name": "A", "components": [ { "type": "Holder", "onFire": [ { "target": "#t", "method": "Target.Hit" } ] } ] } ] })",
       "Holder.onFire[0].target: object \"T\" has no Target"},
      {R"({ "objects": [ { "id": "t", "name": "T", "components": [ { "type": "Target" } ] },
          { "name": "A", "components": [ { "type": "Holder", "onFire": [ { "target": "#t", "method": "Target.Hit", "arg": 1 } ] } ] } ] })",
       "Holder.onFire[0].arg: Target.Hit takes no argument"},
      {R"({ "objects": [ { "id": "a", "name": "A" }, { "id": "a", "name": "B" } ] })", "object \"B\": id \"a\" is used twice"},
      {R"({ "objects": [ { "prefab": "prefabs/none.json" } ] })", "prefabs/none.json: no such file"},
      {R"({ "objects": [ { "prefab": "../outside.json" } ] })", "../outside.json: a path that leaves content/"},
      // A second entry or a second write would clear the list under the first one's pending
      // references (a write into freed memory before these were faults).
      {R"({ "objects": [ { "id": "t", "name": "T", "components": [ { "type": "Target" } ] },
          { "name": "A", "components": [ { "type": "Holder", "targets": ["#t"], "onFire": [ { "target": "#t", "method": "Target.Hit" } ] },
                                          { "type": "Holder", "targets": ["#t", "#t", "#t", "#t"] } ] } ] })",
       "scenes/Test.json: object \"A\": components[1]: the object already lists a Holder"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Transform" }, { "type": "Transform" } ] } ] })",
       "object \"A\": components[1]: the object already lists a Transform"},
      {R"({ "objects": [ { "id": "t", "name": "T", "components": [ { "type": "Target" } ] },
          { "prefab": "prefabs/holder.json", "name": "A", "components": [ { "type": "Holder", "targets": ["#t"] } ],
            "set": { "Holder.targets": ["#t", "#t", "#t", "#t"] } } ] })",
       "scenes/Test.json: object \"A\": set[\"Holder.targets\"]: this field is written twice in this file"},
      // Numbers: beyond double range anywhere in the text, beyond the field's type in a field.
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "speed": 1e309 } ] } ] })",
       "scenes/Test.json: line 1, column 76: number overflow parsing '1e309'"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "speed": 1e300 } ] } ] })",
       "object \"A\": Holder.speed: 1e+300 is beyond the range of this field"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "count": 3000000000 } ] } ] })",
       "Holder.count: 3000000000 is beyond the range of this field"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "point": [1e39, 0] } ] } ] })",
       "Holder.point: expected an array of 2 numbers (within float range)"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "mood": 4294967296 } ] } ] })",
       "Holder.mood: \"4294967296\" is not a value of Mood"},
  };
  // Needed by the row that writes Holder.targets twice: the prefab supplies the Holder, the
  // scene's component entry writes the list once and "set" writes it again.
  Write("prefabs/holder.json", R"({ "root": { "name": "H", "components": [ { "type": "Holder" } ] } })");
  for (const auto& c : cases) {
    test::LogCapture logs;
    std::vector<std::string> errors;
    // All rows share one world, so each also shows that the refusals before it did not get in the
    // way of the next load.
    EXPECT_FALSE(Load(c.scene, &errors)) << c.scene;
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << all;
    // The one template left is the prefab's own (loaded once, kept for the next instance).
    std::size_t kept = 0;
    // Adds 1 for each template root not named H, the name in holder.json, so the sum is 0 when at
    // most that prefab is left.
    for (auto* r : w->templateScene().roots()) kept += r->gameObject().name() != "H";
    EXPECT_EQ(kept, 0u) << "nothing half-built is kept: " << c.scene;
  }
}

// Unlike a wrong type or an unknown field, a missing asset file does not fail the load: the
// pointer stays null and one line in the log names the object and the field.
TEST_F(SceneFiles, AMissingAssetIsSaidButTheSceneStillLoads) {
  Write("thing.blob", "hello");
  test::LogCapture logs;
  ASSERT_TRUE(Load(R"({ "objects": [
      { "name": "A", "components": [ { "type": "Holder", "blob": "thing.blob" } ] },
      { "name": "B", "components": [ { "type": "Holder", "blob": "gone.blob" } ] } ] })"));
  EXPECT_EQ(Root("A")->GetComponent<Holder>()->blob->text, "hello");
  EXPECT_EQ(Root("B")->GetComponent<Holder>()->blob, nullptr);
  ASSERT_EQ(logs.lines().size(), 1u);
  // The exact line, with exactly one line logged, also shows that the good asset on A caused no
  // message.
  EXPECT_EQ(logs.lines()[0], "scenes/Test.json: object \"B\": Holder.blob: gone.blob: no such file");
}

TEST_F(SceneFiles, AFailedLoadKeepsTheCurrentScene) {
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Keep" } ] })"));
  test::LogCapture logs;
  EXPECT_FALSE(Load(R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })"));
  // Still found because the refused scene never replaced the active one.
  EXPECT_NE(Root("Keep"), nullptr);
  EXPECT_FALSE(w->scenes().LoadSceneNow("NotInTheList"));
  EXPECT_NE(logs.joined().find("not in the build list"), std::string::npos);
}

TEST_F(SceneFiles, BackgroundLoadReportsProgressAcrossFramesThenReplaces) {
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Old" } ] })"));
  Write("scenes/Test.json", R"({ "objects": [ { "name": "New", "components": [ { "type": "Target" } ] } ] })");
  auto op = w->scenes().LoadSceneAsync("Test");
  ASSERT_TRUE(op);
  std::vector<float> progress;
  // The limit of 10 frames ends the test with a failure, not a hang, if the load never finishes.
  // Progress is noted after each frame, so the last entry belongs to the frame in which the load
  // was done.
  for (int i = 0; i < 10 && !op->isDone; ++i) {
    w.Step();
    progress.push_back(op->progress);
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->failed);
  EXPECT_GE(progress.size(), 3u) << "the work is spread over frames";
  // Equal neighbours are allowed: progress may stand still for a frame but must not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  EXPECT_EQ(Root("Old"), nullptr);
  EXPECT_NE(Root("New"), nullptr);
}

// Recorded input and the scene tests count frames: under a fixed frame time a scene change
// must land on the same frame on any machine. Real play may give the frame back instead.
TEST_F(SceneFiles, ABackgroundLoadTakesAsManyFramesHoweverSlowItsAssetsUnlessSliced) {
  // Five slow assets of their own each time (a loaded asset is kept, and would be quick).
  auto framesToLoad = [&](const std::string& prefix) {
    // Builds a scene of five objects, each with an asset file of its own, and counts the frames
    // until it is loaded. The prefix keeps the file names of the two runs apart, so the second run
    // cannot profit from assets the first one loaded.
    std::string objects;
    for (int i = 0; i < 5; ++i) {
      const std::string art = prefix + std::to_string(i) + ".slowblob";
      Write(art, "x");
      // The comma goes before every entry but the first, since JSON allows none at either end of
      // the list.
      objects += std::string(i ? ", " : "") + R"({ "name": "A", "components": [ { "type": "Holder", "slow": ")" + art + R"(" } ] })";
    }
    Write("scenes/Test.json", R"({ "objects": [ )" + objects + " ] }");
    auto op = w->scenes().LoadSceneAsync("Test");
    int frames = 0;
    // A load that was refused at once counts 0 frames and one that hangs stops at 50, so neither
    // can pass for the expected 4.
    while (op && !op->isDone && frames < 50) {
      w.Step();
      ++frames;
    }
    return frames;
  };
  // The five assets take at least 15 ms together and still share one frame, so the count does not
  // depend on the speed of the machine.
  EXPECT_EQ(framesToLoad("whole"), 4) << "read, parse, every asset, build: one frame each";
  w->scenes().SliceAssetLoading(true);
  EXPECT_GT(framesToLoad("sliced"), 4) << "15 ms of assets are spread over frames";
}

TEST_F(SceneFiles, SurvivorsOutliveSceneChanges) {
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Keeper" }, { "name": "Goner" } ] })"));
  // Held as Ref because Goner is destroyed by the scene change: a raw pointer would dangle, while
  // a Ref can be asked whether its target is still there.
  engine::Ref<engine::GameObject> keeper(Root("Keeper")), goner(Root("Goner"));
  // Has to come before the next Load, which destroys the objects of the old scene that were not
  // marked.
  w->DontDestroyOnLoad(*keeper);
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Next" } ] })"));
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(goner);
}

}  // namespace

namespace {

// Notes the parent at the moment of Awake. Looking at the parent after Instantiate would not tell
// whether it was set before Awake or only afterwards.
struct ParentSeeker : engine::Component {
  engine::Transform* parentAtAwake = nullptr;
  void Awake() override { parentAtAwake = transform().parent(); }
};

TEST(Instantiate, TheCopyIsUnderItsParentWhenItAwakes) {
  test::TestWorld w;
  w->types().Component<ParentSeeker>("ParentSeeker");
  // Made in the template scene, apart from the active scene where the parent lives, so the copy
  // has to end up under a parent in another scene than its source.
  auto* templ = w->CreateGameObject("template", &w->templateScene());
  templ->AddComponent<ParentSeeker>();
  auto* parent = w.Make("parent");
  engine::GameObject* copy = w->Instantiate(*templ, &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<ParentSeeker>()->parentAtAwake, &parent->transform());
}

enum class Side { LEFT, RIGHT };

// Side has no EnumNames here, unlike Mood: a listener added in code gets the value itself and
// needs no names. seen starts as LEFT, so RIGHT can only have come through the event.
TEST(BoundEvents, ATypedEventCarriesAnEnumeration) {
  engine::BoundEventT<Side> e;
  Side seen = Side::LEFT;
  e.AddListener([&](Side s) { seen = s; });
  e.Invoke(Side::RIGHT);
  EXPECT_EQ(seen, Side::RIGHT);
}

}  // namespace
