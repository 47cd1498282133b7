// Particles: stop semantics (no new particles, the rest finish), bursts and cycles, child
// systems, over-life changes, replay from a seed, scene data.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace {

using engine::ParticleSystem;

// Runs particle systems in a small test world and checks what can be seen from outside: particle
// counts, emitting and playing states, the values of one particle, and the triangles drawn. The
// fixture supplies a world and a ready-made system, which a test adjusts, starts with Play or
// Emit, and moves on with Step. One Step is 0.1 s, and the exact counts rest on that. The replay
// test builds its own worlds instead, because there the seed must vary.
class Particles : public ::testing::Test {
 protected:
  Particles() { engine::RegisterEngineTypes(w.world); }
  // A confetti-like system: steady rate, lifetimes of 1 to 2 s.
  ParticleSystem* Confetti(const std::string& name = "confetti", engine::GameObject* parent = nullptr) {
    auto* ps = w.Make(name, parent)->AddComponent<ParticleSystem>();
    // Off, so that a test decides when particles appear; the exact counts would shift if the
    // system started by itself.
    ps->playOnAwake = false;
    ps->rateOverTime = 20;
    // The pair is a range from least to greatest; equal ends, as some tests set, take the chance
    // out of it.
    ps->startLifetime = {1, 2};
    ps->startSpeed = {1, 3};
    ps->spread = 45;
    ps->gravityModifier = 0.2f;
    return ps;
  }
  test::TestWorld w;
};

TEST_F(Particles, StopEndsEmissionAndTheParticlesInFlightFinish) {
  ParticleSystem* ps = Confetti();
  ps->Play();
  w.Step(10);  // 1 s at 20 per second
  // 10 steps of 0.1 s at 20 per second make 20. None has expired yet, since the shortest lifetime
  // is 1 s and the oldest particle is younger than that.
  EXPECT_EQ(ps->particleCount(), 20);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // still showing what is in flight
  int last = ps->particleCount();
  // 25 frames are 2.5 s, longer than the 2 s a particle can live, so the last one ends inside the
  // loop.
  for (int frame = 0; frame < 25; ++frame) {
    w.Step();
    EXPECT_LE(ps->particleCount(), last) << "frame " << frame;  // nothing new
    last = ps->particleCount();
  }
  EXPECT_EQ(ps->particleCount(), 0);  // all lifetimes (2 s at most) are over
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  w.Step(5);
  ps->Stop(true, true);  // stop and clear
  // Checked without a Step: clearing empties the system at once, so it also stops playing at once.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, BurstsFireInTheirCycleAndANonLoopingSystemStopsEmitting) {
  ParticleSystem* ps = Confetti();
  ps->looping = false;
  ps->duration = 1;
  // No steady rate and 10 s lifetimes: only bursts add particles and none expires, so each count
  // below is a plain sum of bursts.
  ps->rateOverTime = 0;
  ps->startLifetime = {10, 10};
  ps->bursts = {{0, 30, 1, 0.01f}, {0.5f, 5, 3, 0.1f}};
  ps->Play();
  w.Step();
  EXPECT_EQ(ps->particleCount(), 30);
  w.Step(5);  // 0.6 s: the second burst's first cycle (at 0.5); 0.6 belongs to the next frame
  EXPECT_EQ(ps->particleCount(), 35);
  w.Step(5);
  // The second burst gives 5 particles at 0.5, 0.6 and 0.7 s, so 30 + 15 = 45. The 1 s duration
  // has passed by now, which ends emission, while the long-lived particles keep the system
  // playing.
  EXPECT_EQ(ps->particleCount(), 45);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  ps->Play();  // a new cycle: the bursts again
  w.Step();
  // Play keeps the 45 living particles and fires the burst at time 0 again: 45 + 30 = 75.
  EXPECT_EQ(ps->particleCount(), 75);

  ParticleSystem* capped = Confetti("capped");
  capped->maxParticles = 7;
  // Emit works without Play, and the cap cuts the request for 20 down to 7.
  capped->Emit(20);
  EXPECT_EQ(capped->particleCount(), 7);
}

TEST_F(Particles, ChildSystemsPlayAndStopWithTheirParent) {
  ParticleSystem* parent = Confetti("parent");
  ParticleSystem* child = Confetti("sparkles", &parent->gameObject());
  parent->Play();
  EXPECT_TRUE(child->isEmitting());
  w.Step(3);
  EXPECT_GT(child->particleCount(), 0);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  EXPECT_GT(child->particleCount(), 0);
  // With false, Play leaves the children alone, whereas the plain calls of Play, Stop and Clear
  // here reach them.
  parent->Play(false);
  EXPECT_FALSE(child->isEmitting());
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Particles, ColourSizeAndMotionFollowTheirSettings) {
  ParticleSystem* ps = Confetti();
  // Fixed lifetime, speed and direction and no gravity, so the particle's path can be worked out
  // exactly.
  ps->startLifetime = {2, 2};
  ps->startSpeed = {1, 1};
  ps->spread = 0;
  ps->direction = 0;  // along +x
  ps->gravityModifier = 0;
  ps->startColor = {1, 0, 0, 1};
  ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  ps->sizeOverLifetime = {{0, 1}, {1, 3}};
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  // Set before Emit, because a world-space particle keeps the place where it was born: 5 + 1 unit
  // per second × 1 s = 6.
  ps->transform().SetLocalPosition({5, 0, 0});
  ps->Emit(1);
  w.Step(10);  // 1 s: half its life
  // A reference into the system's own list, so nothing after this line may step, emit or clear.
  const auto& p = ps->particles().front();
  EXPECT_NEAR(p.position.x, 6.f, 1e-4f);
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-4f);
  EXPECT_NEAR(ps->ColorOf(p).r, 1.f, 1e-4f);
  // Halfway through life, alpha from 1 to 0 is 0.5 and size from 1 to 3 is 2.
  EXPECT_NEAR(ps->SizeOf(p), 2.f, 1e-4f);
  // Moving the emitter leaves world-space particles where they are.
  ps->transform().SetLocalPosition({0, 0, 0});
  EXPECT_NEAR(ps->WorldPosition(p).x, 6.f, 1e-4f);
}

TEST_F(Particles, EachParticleIsDrawnAsAQuadInItsColour) {
  auto* cam = w.Make("Camera")->AddComponent<engine::Camera>();
  cam->transform().SetLocalPosition({0, 0, -10});
  ParticleSystem* ps = Confetti();
  ps->startColor = {0, 1, 0, 1};
  ps->startSpeed = {0, 0};
  ps->gameObject().AddComponent<engine::ParticleSystemRenderer>();
  ps->Emit(5);
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(192, 108, error);
  ASSERT_TRUE(device) << error;
  engine::FrameRenderer frame(*device);
  engine::DrawList list;
  frame.Render(w.world);  // collects the renderers the list is built from
  frame.BuildCameraList(w.world, *cam, {192, 108}, list);
  // Two triangles for each of the 5 quads.
  ASSERT_EQ(list.triangleCount(), 10u);
  for (const auto& v : list.vertices()) {
    EXPECT_EQ(v.color.g, 255);
    EXPECT_EQ(v.color.r, 0);
  }
  ps->Clear();
  frame.Render(w.world);
  frame.BuildCameraList(w.world, *cam, {192, 108}, list);
  // The same list is passed in again, so this also shows that building replaces what the list
  // held.
  EXPECT_EQ(list.triangleCount(), 0u);
}

TEST(ParticleReplay, TheSameSeedGivesTheSameParticles) {
  // Each run gets a world of its own, so the seed is the only thing that differs between runs.
  auto run = [](std::uint32_t seed) {
    test::TestWorld w(seed);
    engine::RegisterEngineTypes(w.world);
    auto* ps = w.Make("c")->AddComponent<ParticleSystem>();
    ps->shape = engine::ParticleEmitShape::Box;
    ps->boxSize = {10, 1};
    ps->spread = 30;
    ps->startSpeed = {1, 4};
    w.Step(12);
    std::vector<float> xs;
    for (const auto& p : ps->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
  // Also guards the line above, since two empty lists would be equal for any seed.
  EXPECT_NE(run(7), run(8));
}

TEST_F(Particles, ASystemComesFromSceneData) {
  const auto doc = engine::Json::parse(R"({ "objects": [ { "name": "Confetti", "components": [
      { "type": "ParticleSystem", "looping": false, "duration": 4, "rateOverTime": 0, "startLifetime": [2, 3],
        "startColors": [[1, 0, 0, 1], [0, 1, 0, 1]], "shape": "Box", "boxSize": [18, 1], "direction": -90,
        "bursts": [ { "time": 0, "count": 40 } ], "colorOverLifetime": [ { "time": 0.8, "color": [1, 1, 1, 1] },
        { "time": 1, "color": [1, 1, 1, 0] } ], "simulationSpace": "World" } ] } ] })");
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  // The message is evaluated only on failure, so errors[0] is not touched when the build succeeds
  // with an empty list.
  ASSERT_TRUE(engine::SceneLoader::Build(w.world, doc, "scenes/Test.json", roots, errors)) << errors[0];
  auto* ps = w.world.Instantiate(*roots[0])->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(ps->shape, engine::ParticleEmitShape::Box);
  EXPECT_TRUE(ps->isPlaying());  // plays on awake by default
  w.Step();
  EXPECT_EQ(ps->particleCount(), 40);
  // Direction 0 is along +x, so -90 points straight down.
  for (const auto& p : ps->particles()) EXPECT_LT(p.velocity.y, 0.f);
}

}  // namespace
