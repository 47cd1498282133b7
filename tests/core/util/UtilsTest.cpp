// Utils and the main-thread queue: the edge cases that matter.
#include <gtest/gtest.h>

#include <atomic>

#include "core/util/ThreadsQueuer.h"
#include "core/util/Utils.h"
#include "support/TestWorld.h"

namespace {

using quibbo::Utils;

// Checks the helpers with small tables and seeded worlds, and the main-thread queue with a real
// thread. Two separate generators are involved: Shuffle draws from Utils::rng, while Random and
// RandomPick draw from the world's, which counts its draws. The random tests therefore make a
// world before they draw, and compare generator state or draw counts as well as results.
TEST(SplitText, WrapsAtTheLimitAndEndsEveryLineWithASpace) {
  struct Case { std::string text; int limit; std::string expected; };
  // In the first row "ab " and "cd " make exactly 6 characters and already break at limit 6, so
  // reaching the limit is enough to start a new line.
  const Case cases[] = {
      {"ab cd ef", 6, "ab \ncd \nef "},
      {"abcdef gh", 5, "\nabcdef \ngh "},  // a first word that alone reaches the limit
      {"a  b", 10, "a  b "},                // two spaces make an empty word
      {"one two three", 100, "one two three "},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::SplitText(c.text, c.limit), c.expected) << c.text;
}

TEST(AngleTo, SignedDegreesInTheHalfOpenRange) {
  struct Case { engine::Vec2 a, b; float degrees; };
  // A half turn gives 180 both ways: from (-1, 0) to (1, 0) the plain difference is 0 - 180 =
  // -180, which lies outside the range and comes back as 180.
  const Case cases[] = {{{1, 0}, {0, 1}, 90}, {{0, 1}, {1, 0}, -90}, {{1, 0}, {-1, 0}, 180}, {{-1, 0}, {1, 0}, 180},
                        {{1, 1}, {1, 1}, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Utils::AngleTo(c.a, c.b), c.degrees, 1e-4) << c.a.x << "," << c.a.y;
}

TEST(ShuffleAndRandom, SmallSequencesDrawNothing) {
  test::TestWorld w;
  std::vector<int> empty, one{7};
  // This copy keeps the generator's state, so a later equal comparison shows that nothing was
  // drawn.
  const auto before = Utils::rng();
  Utils::Shuffle(empty);
  Utils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_TRUE(before == Utils::rng()) << "the shuffle generator was not touched";
  const auto draws = w.world.random().draws();
  EXPECT_EQ(Utils::Random(one), 7);
  EXPECT_EQ(Utils::Random(empty), 0);
  EXPECT_EQ(w.world.random().draws(), draws);
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  Utils::Shuffle(many);
  // Sorting removes the dependence on the shuffled order, leaving only the check that no element
  // was lost or doubled.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "a permutation";
}

// A pick without gathering must choose what Random would have chosen from the gathered list,
// draw for draw, so a seeded game plays as it did.
TEST(RandomPick, ChoosesAsRandomOverThePickedElementsWouldDrawForDraw) {
  std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The picker returns a pointer to accept an element and null to reject it.
  auto pickOdd = [](const int& v) { return v % 2 ? &v : nullptr; };
  std::vector<int> odd;
  for (int v : values)
    if (v % 2) odd.push_back(v);
  // Both draw from the world made last.
  std::vector<int> fromRandom, fromPick;
  {
    // Both loops start from a fresh world with seed 77, so one extra or missing draw in either
    // would shift the later picks apart.
    test::TestWorld w(77);
    for (int i = 0; i < 20; ++i) fromRandom.push_back(Utils::Random(odd));
  }
  {
    test::TestWorld w(77);
    for (int i = 0; i < 20; ++i) fromPick.push_back(*Utils::RandomPick(values, pickOdd));
  }
  EXPECT_EQ(fromPick, fromRandom);

  test::TestWorld w;
  const auto draws = w.world.random().draws();
  // The result must point into the vector itself, at index 3 where the 4 is, not at a copy.
  EXPECT_EQ(Utils::RandomPick(values, [](const int& v) { return v == 4 ? &v : nullptr; }), &values[3]);
  EXPECT_EQ(Utils::RandomPick(values, [](const int&) -> const int* { return nullptr; }), nullptr);
  EXPECT_EQ(w.world.random().draws(), draws) << "one or no candidate: nothing drawn";
}

TEST(Arrays, ElementIndexAddAndRemove) {
  const std::vector<std::string> v{"a", "b", "a"};
  // With "a" at both 0 and 2, the first index wins.
  EXPECT_EQ(Utils::ElementIndex(v, std::string("a")), 0);
  EXPECT_EQ(Utils::ElementIndex(v, std::string("z")), -1);
  const auto longer = Utils::AddElement(v, std::string("c"));
  EXPECT_EQ(longer, (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_EQ(v.size(), 3u);
  // RemoveElement drops the last element, which undoes the append.
  EXPECT_EQ(Utils::RemoveElement(longer), v);
}

TEST(LinearCurve, ReturnsItsInput) {
  const auto c = Utils::CreateLinearCurve();
  for (float t : {0.f, 0.25f, 0.5f, 0.9f, 1.f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-6);
}

enum class Fruit { APPLE, PEAR };
}  // namespace

// A specialization must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct engine::EnumNames<Fruit> {
  static constexpr std::pair<const char*, Fruit> values[] = {{"APPLE", Fruit::APPLE}, {"PEAR", Fruit::PEAR}};
};

namespace {
TEST(ToEnum, IgnoresCase) {
  EXPECT_EQ(Utils::ToEnum<Fruit>("pear"), Fruit::PEAR);
  EXPECT_EQ(Utils::ToEnum<Fruit>("Apple"), Fruit::APPLE);
}

TEST(ThreadsQueuer, DrainsEveryFrameIncludingCallbacksQueuedByCallbacks) {
  test::TestWorld w;
  quibbo::ThreadsQueuer::Initialize();
  quibbo::ThreadsQueuer* q = quibbo::ThreadsQueuer::Instance();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->gameObject().scene(), &w.world.persistentScene());
  std::vector<int> order;
  q->QueueFuncToExecuteFromMainThread([&] {
    order.push_back(1);
    // Queued while the outer callback runs, yet it must still run within the single Step below.
    q->QueueFuncToExecuteFromMainThread([&] { order.push_back(2); });
  });
  std::atomic<bool> ran{false};
  std::thread t = q->StartThreadForFunc([&] { q->QueueFuncToExecuteFromMainThread([&] { ran = true; }); });
  // Joining first makes sure the worker has queued its callback before the frame that drains the
  // queue; otherwise `ran` could still be false.
  t.join();
  w.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ran);
}

}  // namespace
