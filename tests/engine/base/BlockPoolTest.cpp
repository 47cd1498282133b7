// The block pool: how its classes fill, that freed blocks come back, and the frame loop's reserve
// in a scene's quiet start.
#include "engine/base/BlockPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Blocks taken from one class; given back when it goes.
struct Taken {
  explicit Taken(std::size_t size) : size(size) {}
  Taken(const Taken&) = delete;
  Taken& operator=(const Taken&) = delete;
  ~Taken() {
    for (void* b : blocks) engine::FreeBlock(b, size);
  }
  void Take(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) blocks.push_back(engine::AllocateBlock(size));
  }
  // Every free block of the class: what fills it next is then plain to see.
  void Drain() {
    while (engine::FreeBlocks(size) > 0) Take(1);
  }
  std::size_t size;
  std::vector<void*> blocks;
};

// A pool of its own: each thread has one, and a new thread's is empty.
template <class F>
void OnAFreshThread(F body) {
  std::thread(body).join();
}

TEST(BlockPool, AClassWarmsAtItsFirstRequestAndTakesBackWhatIsFreed) {
  if (!engine::BlocksArePooled()) GTEST_SKIP() << "a sanitizer build pools nothing";
  OnAFreshThread([] {
    for (std::size_t size : {1u, 65u, 300u, 512u, 1500u, 2048u}) {  // each in a class of its own
      EXPECT_EQ(engine::FreeBlocks(size), 0u) << size;
      Taken first(size);
      first.Take(1);
      const std::size_t spare = engine::FreeBlocks(size);
      EXPECT_GE(spare, 1u) << size << ": the next request of the class finds a block waiting";
      {
        Taken more(size);
        more.Take(spare);
        EXPECT_EQ(engine::FreeBlocks(size), 0u) << size;
      }
      EXPECT_EQ(engine::FreeBlocks(size), spare) << size << ": freed blocks wait in their class";
    }
    EXPECT_EQ(engine::FreeBlocks(2049), 0u) << "too large to pool";
  });
}

TEST(BlockPool, ReserveKeepsSpareBlocksInEverySmallClassAndNoMore) {
  if (!engine::BlocksArePooled()) GTEST_SKIP() << "a sanitizer build pools nothing";
  OnAFreshThread([] {
    engine::ReserveBlocks();
    std::vector<std::size_t> sizes;
    for (std::size_t size = 1; size <= engine::kReservedBlockSize; size += 64) sizes.push_back(size);
    sizes.push_back(engine::kReservedBlockSize);
    for (std::size_t size : sizes) {
      EXPECT_GE(engine::FreeBlocks(size), engine::kSpareBlocks) << size;
      // The reserve is real memory: distinct blocks, each writable to its full size.
      Taken taken(size);
      taken.Take(engine::kSpareBlocks);
      EXPECT_EQ(std::set<void*>(taken.blocks.begin(), taken.blocks.end()).size(), engine::kSpareBlocks) << size;
      for (void* b : taken.blocks) std::memset(b, 0xab, size);
    }
    const std::size_t before = engine::FreeBlocks(64);
    engine::ReserveBlocks();
    EXPECT_EQ(engine::FreeBlocks(64), before) << "a class at its spare gets nothing more";
    EXPECT_EQ(engine::FreeBlocks(engine::kReservedBlockSize + 1), 0u) << "larger classes fill on demand only";
  });
}

TEST(BlockPool, TheFrameLoopTopsUpInAScenesQuietStartOnly) {
  if (!engine::BlocksArePooled()) GTEST_SKIP() << "a sanitizer build pools nothing";
  test::TempFolder content("block_reserve");
  content.Write("scenes/Quiet.json", R"({ "objects": [] })");
  test::TestWorld w(1, content.root);
  w->scenes().SetBuildList({"Quiet"});
  ASSERT_TRUE(w->scenes().LoadSceneNow("Quiet"));
  constexpr std::size_t kSize = 200;
  // Each case drains the class, steps one frame and looks.
  auto filledByAFrame = [&] {
    Taken taken(kSize);
    taken.Drain();
    w.Step();
    return engine::FreeBlocks(kSize) >= engine::kSpareBlocks;
  };
  EXPECT_TRUE(filledByAFrame()) << "a frame of the quiet start";
  w.Step(static_cast<int>(engine::World::kQuietStartSeconds / test::TestWorld::kFrame) + 1);
  EXPECT_FALSE(filledByAFrame()) << "a frame after it: frames of play allocate nothing";
  ASSERT_TRUE(w->scenes().LoadSceneNow("Quiet"));
  EXPECT_TRUE(filledByAFrame()) << "the next scene's quiet start";
}

}  // namespace
