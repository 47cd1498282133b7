// The reachability monitor, with a faked answer and with real pings to this machine only: when
// reaching and losing the network are reported, the debug line, and the set-up rules.
#include <gtest/gtest.h>

#include "app/network/NetworkAccess.h"
#include "core/vfx/GameWorld.h"

namespace {

using quibbo::NetworkAccess;
using E = NetworkAccess::NetworkAccessEnum;

// NetworkAccess keeps its settings, handlers and current instance in statics, so what one test
// sets would reach the next. Reset therefore runs both before and after each test.
class NetworkAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    // Handlers pushed by a test capture its fixture, so they must be gone before the fixture is
    // destroyed.
    NetworkAccess::onNetworkAccess.clear();
    NetworkAccess::IP = "127.0.0.1";  // tests never reach past this machine
    NetworkAccess::STEP_TIME = 0.1f;
    NetworkAccess::RUN_ACCESS_LOOP = true;
    NetworkAccess::DEBUG = false;
    NetworkAccess::FAKE_ACCESS = E::NONE;
    NetworkAccess::NETWORK_STATE = E::NONE;
    NetworkAccess::instance.Reset();
  }
  // Adding 0.5 before the cast rounds to the nearest whole frame, as the float division may land
  // just under it: Step(1.0f) runs 20 frames of 0.05 s.
  void Step(float seconds) { g.w.Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

  test::GameWorld g;
  std::vector<bool> events;
};

TEST_F(NetworkAccessTest, LosingTheNetworkIsReportedAtTheSecondFailedPingReachingItAtTheFirst) {
  NetworkAccess::Initialize("", 0, true, true, E::NON_ACCESSIBLE);
  NetworkAccess::onNetworkAccess.push_back([this](bool access) { events.push_back(access); });
  test::LogCapture log;
  Step(1.0f);
  EXPECT_EQ(NetworkAccess::NETWORK_STATE, E::NON_ACCESSIBLE) << "the first failure turns ACCESS false";
  EXPECT_FALSE(NetworkAccess::ACCESS());
  EXPECT_TRUE(events.empty()) << "without an event";
  Step(1.0f);
  // The braces make a list of one element, false, not a vector of a given size.
  EXPECT_EQ(events, std::vector<bool>{false});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Network state: NON_ACCESSIBLE"});

  NetworkAccess::FAKE_ACCESS = E::ACCESSIBLE;  // from the next ping on
  Step(2.0f);
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_TRUE(NetworkAccess::ACCESS());
  Step(3.0f);
  EXPECT_EQ(events.size(), 2u) << "no change, no event";
}

TEST_F(NetworkAccessTest, ASinglePingToThisMachineIsAnsweredAndAFakeAnswerDoesNotStopIt) {
  NetworkAccess::Initialize("", 0, false, false, E::NON_ACCESSIBLE);  // no loop
  ASSERT_TRUE(NetworkAccess::instance);
  // Both still hold what Reset gave them: Initialize with these arguments overrides neither.
  EXPECT_EQ(NetworkAccess::IP, "127.0.0.1");
  EXPECT_FLOAT_EQ(NetworkAccess::STEP_TIME, 0.1f);
  // An optional tells a ping that never called back from one that answered false.
  std::optional<bool> real, faked;
  NetworkAccess::_TryPing([&](bool r) { real = r; }, 0.9f, false);
  NetworkAccess::_TryPing([&](bool r) { faked = r; }, 0.9f, true);
  Step(1.0f);
  ASSERT_TRUE(real && faked);
  EXPECT_TRUE(*real) << "this machine answers (an ICMP echo, or its stand-in)";
  EXPECT_FALSE(*faked);
  EXPECT_EQ(NetworkAccess::NETWORK_STATE, E::NONE) << "single pings leave the loop's state alone";
}

TEST_F(NetworkAccessTest, AnAddressThatIsNotADottedQuadIsNoAccess) {
  NetworkAccess::Initialize("not an address", 0, false, false, E::NONE);
  std::optional<bool> result;
  NetworkAccess::_TryPing([&](bool r) { result = r; }, 0.9f, false);
  // Only four frames run here, against twenty in the test above, so the negative answer has to
  // come quickly.
  Step(0.2f);
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
}

}  // namespace
