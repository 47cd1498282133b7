// The effect pool: its stock and growth, stock prepared by a scene, options, lifetime countdowns,
// placement on UI and world targets, and copies lost with their targets or handed back first.
#include <gtest/gtest.h>

#include <set>

#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/VfxFixture.h"
#include "engine/ui/Canvas.h"

namespace {

using quibbo::Vfx;
using quibbo::VfxType;

// Each root object becomes one option of a kind, so this text gives a single option whose copies
// last one second.
constexpr const char* kHeart = R"({"objects": [
  { "name": "Heart", "components": [ { "type": "SpriteRenderer" }, { "type": "Vfx", "duration": 1 } ] } ]})";
// Two roots give two options, which the test of choosing by index or at random needs.
constexpr const char* kTwoHearts = R"({"objects": [
  { "name": "HeartA", "components": [ { "type": "Vfx" } ] },
  { "name": "HeartB", "components": [ { "type": "Vfx" } ] } ]})";

struct Pool : test::VfxFixture {};

// A copy counts as busy from StartVfx until it ends or is disabled; merely being handed out does
// not reserve it.
TEST_F(Pool, TheEleventhConcurrentEffectGrowsThePoolByOne) {
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  Build(10);
  // This is a reference to the live list of the first kind's first option, so the later size
  // checks see the pool grow without fetching it again.
  const auto& list = holder->pools.at(0).pool.at(0);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_FALSE(list[0]->gameObject().activeSelf()) << "copies wait inactive";
  EXPECT_EQ(list[0]->type, VfxType::MATCHING_APP_2_HEARTS);
  EXPECT_EQ(Get(VfxType::MATCHING_APP_2_HEARTS), Get(VfxType::MATCHING_APP_2_HEARTS)) << "handed out, not started: free";

  std::set<Vfx*> busy;
  // Ten passes use up the stock of 10, and the eleventh finds no free copy and adds one. The set
  // holds distinct pointers, so 11 in it means no busy copy was handed out twice.
  for (int i = 0; i < 11; ++i) {
    Vfx* v = Get(VfxType::MATCHING_APP_2_HEARTS);
    ASSERT_TRUE(v);
    v->StartVfx();
    busy.insert(v);
  }
  EXPECT_EQ(busy.size(), 11u);
  EXPECT_EQ(list.size(), 11u);
  for (Vfx* v : busy) v->Disable();
  EXPECT_EQ(Get(VfxType::MATCHING_APP_2_HEARTS), list[0].Get()) << "the first free copy of the list";
}

// Stock follows the largest amount asked for: 6 prepared against a default of 2 gives 6, then 9
// raises it, and 3 leaves it at 9.
TEST_F(Pool, PreparedStockIsMadeAtOnceOrWithThePoolsAndNeverLowered) {
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  // No pools exist yet, so the holder has to remember this request until Build makes them.
  holder->Prepare(VfxType::MATCHING_APP_2_HEARTS, 0, 6);  // before the pools are built
  Build(2);
  const auto& list = holder->pools.at(0).pool.at(0);
  EXPECT_EQ(list.size(), 6u);
  holder->Prepare(VfxType::MATCHING_APP_2_HEARTS, 0, 9);
  EXPECT_EQ(list.size(), 9u) << "made now";
  holder->Prepare(VfxType::MATCHING_APP_2_HEARTS, 0, 3);
  EXPECT_EQ(list.size(), 9u);
  // Starting each copy matters: without it all nine requests would return the same free one and
  // prove nothing about the stock.
  for (int i = 0; i < 9; ++i) Get(VfxType::MATCHING_APP_2_HEARTS)->StartVfx();
  EXPECT_EQ(list.size(), 9u) << "nine busy at once without growing";
  holder->Prepare(VfxType::MATCHING_APP_STAR, 0, 4);  // a kind not held: nothing
  // The kind is held but has only option 0, so option 5 must be ignored too, without adding a
  // pool.
  holder->Prepare(VfxType::MATCHING_APP_2_HEARTS, 5, 4);
  EXPECT_EQ(holder->pools.size(), 1u);
}

TEST_F(Pool, OptionsAreChosenByIndexOrAtRandom) {
  Kind(VfxType::MATCHING_APP_STAR, kTwoHearts);
  Build(2);
  const auto& options = holder->pools.at(0).pool;
  // Finds a copy's option by looking for its pointer in every list. A copy in none of them gives
  // -1, which fails both checks below.
  auto optionOf = [&](Vfx* v) {
    for (std::size_t o = 0; o < options.size(); ++o)
      for (const auto& c : options[o])
        if (c.Get() == v) return static_cast<int>(o);
    return -1;
  };
  // With two copies per option and none disabled, the third request already makes the pool grow,
  // so this also checks that added copies come from the requested option.
  for (int i = 0; i < 12; ++i) {
    Vfx* v = Get(VfxType::MATCHING_APP_STAR, 0);
    v->StartVfx();
    EXPECT_EQ(optionOf(v), 0);
  }
  std::set<int> seen;
  // If the draws are even and independent, 30 of them all landing on one option has a chance of
  // about 2 in a billion, so seeing both is a dependable check.
  for (int i = 0; i < 30; ++i) {
    Vfx* v = Get(VfxType::MATCHING_APP_STAR, -1);
    v->StartVfx();
    seen.insert(optionOf(v));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(Pool, LifetimeCountdowns) {
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  Build(1);
  struct Row {
    const char* what;
    float duration;
    void (*after)(Vfx&);
    int activeFrames;  // of 0.25 s; -1: never ends by itself
  };
  // At 0.25 s a frame, duration 1 is on after 3 frames and off at the 4th. Adding 0.5 makes 1.5 s,
  // on after 5 and off at the 6th; refreshing to 0.5 leaves 1 and ends at the 2nd. Zero means no
  // countdown. Quarters add up exactly in binary, so rounding cannot shift a frame.
  const Row rows[] = {
      {"duration 1", 1, [](Vfx&) {}, 3},
      {"AddDuration(0.5)", 1, [](Vfx& v) { v.AddDuration(0.5f); }, 5},
      {"RefreshDuration(0.5)", 1, [](Vfx& v) { v.RefreshDuration(0.5f); }, 1},
      {"RefreshDuration(0)", 1, [](Vfx& v) { v.RefreshDuration(0); }, -1},
      {"duration 0", 0, [](Vfx&) {}, -1},
  };
  for (const Row& row : rows) {
    Vfx* v = Get(VfxType::MATCHING_APP_2_HEARTS);
    // The pool of one hands out the same copy for each row, still carrying the previous row's
    // duration, so it is set anew before the start.
    v->duration = row.duration;
    v->StartVfx();
    row.after(*v);
    // For effects that never end, 40 frames make 10 s, far past the longest countdown in the
    // table.
    const int frames = row.activeFrames < 0 ? 40 : row.activeFrames;
    g.w.Step(frames, 0.25f);
    EXPECT_TRUE(v->isActive) << row.what << ": still on after " << frames << " frames";
    g.w.Step(1, 0.25f);
    EXPECT_EQ(v->isActive, row.activeFrames < 0) << row.what;
    EXPECT_EQ(v->gameObject().activeSelf(), v->isActive) << row.what;
    // The endless rows are still on here; without this the next request would find no free copy
    // and grow the pool.
    v->Disable();
  }
}

TEST_F(Pool, PlacementScalesTheOffsetOnACanvasAndIsLocalElsewhere) {
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  Build(3);
  engine::GameObject* canvasObject = g.w.Make("WorldCanvas");
  canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvasObject->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::GameObject* button = g.w.Make("Button", canvasObject);
  // The position is set in world space after parenting, so the button stands at x = 3 despite the
  // canvas's scale, and the expected place is 3 + 0.5 × 0.01 = 3.005.
  button->transform().SetPosition({3, 2, 0});
  engine::GameObject* rock = g.w.Make("Rock");
  rock->transform().SetPosition({3, 2, 0});

  Vfx* onCanvas = Get(VfxType::MATCHING_APP_2_HEARTS);
  onCanvas->StartVfx(&button->transform(), {0.5f, 0, 0}, 30);
  EXPECT_EQ(onCanvas->transform().parent(), &button->transform());
  EXPECT_NEAR(onCanvas->transform().position().x, 3.005f, 1e-5) << "0.5 × the canvas's 0.01";
  EXPECT_NEAR(onCanvas->transform().position().y, 2, 1e-5);
  EXPECT_FLOAT_EQ(onCanvas->transform().localEulerAngles().z, 30);

  // The copy on the canvas is still running, so this is a different one. Under a target without a
  // canvas the offset becomes the local position unscaled.
  Vfx* inWorld = Get(VfxType::MATCHING_APP_2_HEARTS);
  inWorld->StartVfx(&rock->transform(), {0.5f, 0, 0}, 0);
  EXPECT_EQ(inWorld->transform().localPosition(), engine::Vec3(0.5f, 0, 0));

  // Without a target the offset is taken as the world position and the copy has no parent. The
  // fourth argument replaces the template's duration of 1.
  Vfx* nowhere = Get(VfxType::MATCHING_APP_2_HEARTS);
  nowhere->StartVfx(nullptr, {4, 5, 0}, 0, 2.5f);
  EXPECT_EQ(nowhere->transform().parent(), nullptr);
  EXPECT_EQ(nowhere->transform().position(), engine::Vec3(4, 5, 0));
  EXPECT_FLOAT_EQ(nowhere->duration, 2.5f) << "the custom duration stays for later starts";
}

TEST_F(Pool, RequestsOutsideTheDataGiveNone) {
  Build();
  EXPECT_EQ(Get(VfxType::LITTLE_STAR_VFX), nullptr) << "a holder without data";
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  // The first frame has passed with an empty list, so Start is called directly to make the pools
  // from the kind just added.
  holder->Start();
  EXPECT_EQ(Get(VfxType::LITTLE_STAR_VFX), nullptr) << "a kind the data does not list";
  EXPECT_EQ(Get(VfxType::MATCHING_APP_2_HEARTS, 3), nullptr) << "an option the kind does not have";
  // The option exists and has a free copy, but its template holds a plain Vfx, so the typed
  // request gives null.
  EXPECT_EQ(holder->GetVfx<quibbo::LittleStarVfx>(VfxType::MATCHING_APP_2_HEARTS, 0), nullptr) << "not of that class";
}

// A copy left a child of its target dies with it and a new copy takes its slot; one handed back
// to the holder first lives on and is handed out again.
TEST_F(Pool, ACopyWhoseTargetGoesIsReplacedInItsSlotOrKeptWhenHandedBack) {
  Kind(VfxType::MATCHING_APP_2_HEARTS, kHeart);
  Build(2);
  const auto& list = holder->pools.at(0).pool.at(0);
  // Both passes share one pool: the first loses the copy in slot 0 and has it replaced, and the
  // second then hands that replacement back in time.
  for (const bool handBack : {false, true}) {
    engine::GameObject* target = g.w.Make("Target");
    Vfx* used = Get(VfxType::MATCHING_APP_2_HEARTS);
    // With no countdown, the copy ends only through the explicit call below.
    used->duration = 0;
    used->StartVfx(&target->transform(), {}, 0);
    if (handBack) used->ReturnToHolder();
    else used->Disable();  // free, but still a child of its target
    EXPECT_FALSE(used->isActive);
    // Taken before the target is destroyed: the handle turns false once its copy is gone, while
    // the raw pointer would dangle and must not be used after that.
    const engine::Ref<Vfx> handle(used);
    g.w->Destroy(target);
    g.w.Step();
    EXPECT_EQ(static_cast<bool>(handle), handBack) << handBack;
    // None of these copies is started, so each request must return the same first free slot. A
    // lost copy left as a hole would show up here or as a larger list.
    for (int i = 0; i < 5; ++i) {
      Vfx* v = Get(VfxType::MATCHING_APP_2_HEARTS);
      ASSERT_TRUE(v);
      EXPECT_EQ(v, list[0].Get()) << "the first slot: the kept copy, or the new one where the lost one was";
    }
    EXPECT_EQ(list.size(), 2u) << "requests after a loss do not make the pool grow";
    EXPECT_EQ(list[0]->transform().parent(), &holder->transform());
  }
}

TEST_F(Pool, ASecondHolderLeavesTheSlotToTheFirstOfItsWorld) {
  // The fixture has already made a holder in this world, so the shared instance must stay with
  // that one.
  auto* second = g.w.Make("Second")->AddComponent<quibbo::VfxHolder>();
  EXPECT_EQ(quibbo::VfxHolder::instance.Get(), holder);
  EXPECT_NE(second, holder);
  // A holder of another world kept alive beside this one (tests and benchmarks keep several): its
  // effects would be parented under the other world's objects, whose lists then do not know them.
  test::GameWorld other;
  // In another world the rule turns round: the newer holder takes over the instance although the
  // first is still alive.
  auto* theirs = other.w.Make("VfxHolder")->AddComponent<quibbo::VfxHolder>();
  EXPECT_EQ(quibbo::VfxHolder::instance.Get(), theirs);
}

}  // namespace
