// The effects showcase scene loads from the repository's content and runs without a fault.
#include <gtest/gtest.h>

#include "core/ui/items3d/Camera3DItem.h"
#include "core/ui/items3d/Camera3DItemToImage.h"
#include "core/vfx/ConfettiPSystemController.h"
#include "app/GameSetup.h"
#include "core/vfx/VfxHolder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "support/TestWorld.h"

namespace {

TEST(EffectsShowcase, LoadsAndRunsQuietly) {
  test::TestWorld w;
  quibbo::SetUpWorld(*w);
  // Starts before the scene loads, so the quiet check covers loading and the first 60 frames
  // together.
  test::LogCapture log;
  std::vector<std::string> errors;
  ASSERT_TRUE(w->scenes().LoadSceneNow("EffectsShowcase", &errors)) << (errors.empty() ? "" : errors[0]);
  // Sixty frames of 0.05 s make 3 s, which leaves the confetti still emitting when it is checked
  // below.
  w.Step(60, 0.05f);
  EXPECT_TRUE(log.lines().empty()) << log.joined();

  ASSERT_TRUE(quibbo::VfxHolder::instance);
  EXPECT_EQ(quibbo::VfxHolder::instance->pools.size(), 5u);
  auto* image = w->FindObjectOfType<quibbo::Camera3DItemToImage>();
  // Stops here if either is missing, because the next lines dereference both.
  ASSERT_TRUE(image && image->item);
  EXPECT_EQ(image->rawImage->texture, image->item->renderTexture);
  EXPECT_EQ(image->item->renderTexture->width(), 400) << "sized to the image";
  auto* confetti = w->FindObjectOfType<quibbo::ConfettiPSystemController>();
  ASSERT_TRUE(confetti && confetti->confetti);
  EXPECT_TRUE(confetti->confetti->isEmitting()) << "3 s into its 4 s";
  // Another 1.5 s brings the total to 4.5 s, past the 4 s of emission, with half a second to spare
  // against frame rounding.
  w.Step(30, 0.05f);
  EXPECT_FALSE(confetti->confetti->isEmitting());
}

}  // namespace
