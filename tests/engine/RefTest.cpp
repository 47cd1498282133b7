// Ref<T>: reading a handle whose target is gone is a checked stop naming the type, in every build.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(RefDeathTest, DereferencingAnEmptyOrStaleHandleStopsWithItsType) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TestWorld w;
  engine::GameObject* g = w.Make("a");
  const engine::Ref<engine::Transform> stale(&g->transform());
  w->DestroyImmediate(g);
  ASSERT_EQ(stale.Get(), nullptr) << "reading through Get() stays safe";
  EXPECT_DEATH((void)stale->position(), "Ref<engine::Transform> used after its target was destroyed");
  const engine::Ref<engine::GameObject> empty;
  EXPECT_DEATH((void)(*empty).name(), "Ref<engine::GameObject> used without a target");
}

}  // namespace
