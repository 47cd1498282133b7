// The tracing game played by fingers through the input path, as a child would: "A" through its
// three stages with stars, saved progress, the spaceship and the next letter; a wobbly finger, a
// wandering one and a touch far from the start; every shape of the data traced once; the markers
// of each letter; and the guide trail's stars drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/GameSetup.h"
#include "core/characters/QuibboAnimated.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/VfxHolder.h"
#include "data/SerializedShapesData.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/registry/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingGameScreen.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using quibbo::ShapeData;
using quibbo::ShapeSpline;
using quibbo::TracingGameScreen;
using T = engine::InputEvent::Type;

// A finger's displacement from the stroke at a fraction t and a distance d along it (world units).
using Finger = std::function<Vec2(const ShapeSpline&, float t, float d, Vec2 along)>;

Vec2 Ideal(const ShapeSpline&, float, float, Vec2) { return {}; }

// Keeps to the edge of the circles: a sideways wave of 0.2 world units (the circles are 0.3).
Vec2 Wobbly(const ShapeSpline&, float, float d, Vec2 along) {
  const Vec2 side{-along.y, along.x};
  return side * (0.2f * std::sin(d * 9.f));
}

// Leaves the path a third of the way along, drifting off sideways.
Vec2 Wandering(const ShapeSpline&, float t, float, Vec2 along) {
  const Vec2 side{-along.y, along.x};
  return t < 0.33f ? Vec2{} : side * ((t - 0.33f) * 6.f);
}

class TracingScene : public ::testing::Test {
 protected:
  void Open(const std::string& group, bool punjabi = false) {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    if (!setUp) quibbo::SetUpWorld(*w);
    setUp = true;
    w->settings().SetInt("LANGUAGE", punjabi ? 1 : 0);
    TracingGameScreen::TAG_TO_LOAD = group;
    w->events().Capture();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("TracingMinigame", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    screen = w->FindObjectOfType<TracingGameScreen>();
    canvas = w->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->currentShape, nullptr);
  }

  const ShapeData& Shape() const { return *screen->currentShape; }
  Vec2 World(const ShapeSpline& s, float t) const {
    const Vec2 q = s.PointOnSpline(t) * (Shape().scale * 0.01f);
    return {q.x + Shape().offset.x, -q.y + Shape().offset.y};
  }
  Vec2 OnScreen(Vec2 world) { return engine::Camera::MainOf(*w)->WorldToScreenPoint({world.x, world.y, 0}).xy(); }
  Vec2 Ui(const char* path) { return canvas->transform().Find(path)->position().xy(); }
  void Push(T type, Vec2 at) { w->input().Push({type, 0, at, engine::Key::Unknown}); }
  void Tap(Vec2 at) {
    Push(T::TouchDown, at);
    w.Step();
    Push(T::TouchUp, at);
    w.Step();
  }

  // One stroke by finger: down at its start, one move a frame every 0.08 world units, up at its end.
  void Trace(const ShapeSpline& s, const Finger& finger) {
    const float length = s.bezierLength() * Shape().scale * 0.01f;
    const int moves = std::max(1, static_cast<int>(length / 0.08f));
    Vec2 previous = World(s, 0);
    Push(T::TouchDown, OnScreen(previous));
    w.Step(1, 0.02f);
    for (int i = 1; i <= moves && length > 0; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      const Vec2 on = World(s, t);
      const Vec2 along = (on - previous).Normalized();
      previous = on;
      Push(T::TouchMove, OnScreen(on + finger(s, t, t * length, along)));
      w.Step(1, 0.02f);
    }
    Push(T::TouchUp, OnScreen(previous));
    w.Step(1, 0.02f);
  }
  void TraceShape(const Finger& finger) {
    const ShapeData shape = Shape();
    for (const ShapeSpline& s : shape.splines) Trace(s, finger);
  }

  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (const auto& r : recorder->Plays()) out.push_back(r.clip);
    return out;
  }
  // What the event log heard on the screen's own channel, the narration: "key/language".
  std::vector<std::string> Narration() {
    std::vector<std::string> out;
    for (const std::string& line : w.world.events().captured("audio")) {
      std::string error;
      const engine::Json j = engine::ParseJson(line, error);
      if (j.value("channel", "") == "TracingScreen") out.push_back(j.value("key", "") + "/" + j.value("language", ""));
    }
    return out;
  }
  static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }
  // Index of the first clip that starts with `prefix`, from `from` on; −1 when none.
  static int Find(const std::vector<std::string>& clips, const std::string& prefix, int from = 0) {
    for (std::size_t i = static_cast<std::size_t>(from); i < clips.size(); ++i)
      if (clips[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  bool StarShown(int i) { return canvas->transform().Find(("TracingScreen/Stars/Slot" + std::to_string(i) + "/Star").c_str())->gameObject().activeSelf(); }
  bool Failed() const {
    for (const auto& h : platform.haptics)
      if (h.pattern == engine::HapticPattern::Failure) return true;
    return false;
  }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  engine::RecordingPlatform platform;
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  TracingGameScreen* screen = nullptr;
  engine::Canvas* canvas = nullptr;
  bool setUp = false;
};

TEST_F(TracingScene, AIsTracedThroughThreeStagesAndTheNextLetterFollows) {
  Open("Letter");
  w.Step(60);  // the intro and the name
  ASSERT_EQ(Shape().shapeName, "t_upper_a");
  const auto name = [&] { return canvas->transform().Find("TracingScreen/ShapeName")->gameObject().GetComponent<engine::Text>()->text; };
  EXPECT_EQ(name(), "A");

  for (int stage = 0; stage < 3; ++stage) {
    const std::size_t before = Clips().size();
    TraceShape(Ideal);
    const std::vector<std::string> all = Clips();
    const std::vector<std::string> clips(all.begin() + static_cast<long>(before), all.end());
    // One rising tone per stroke, in stroke order.
    const int c0 = Find(clips, "t_line_complete_0"), c1 = Find(clips, "t_line_complete_1"), c2 = Find(clips, "t_line_complete_2");
    EXPECT_TRUE(c0 >= 0 && c0 < c1 && c1 < c2) << "stage " << stage;
    EXPECT_FALSE(Has(clips, "t_line_fail_0")) << "stage " << stage;
    EXPECT_TRUE(StarShown(stage));
    EXPECT_EQ(w->settings().GetInt("shapes_t_upper_a"), stage >= 1 ? 1 : 0);
    const auto learnt = [&] {
      int n = 0;
      for (const std::string& line : w->events().captured("settings"))
        n += line.find("\"shapes_t_upper_a\"") != std::string::npos && line.find("\"value\":1") != std::string::npos;
      return n;
    };
    EXPECT_EQ(learnt(), stage >= 1 ? 1 : 0);
    if (stage == 0) {
      EXPECT_NE(Find(clips, "t_two_more_l"), -1);
    }
    if (stage < 2) w.Step(20);  // the pause between stages
    if (stage == 0) {
      EXPECT_FALSE(screen->bgImage->graphics->enabled());  // no guide picture from stage two on
    }
  }
  EXPECT_FALSE(Failed());
  EXPECT_NE(Find(Clips(), "t_ship"), -1);
  EXPECT_EQ(Shape().shapeName, "t_upper_a");
  w.Step(26);  // 3 s after the third stage the next letter loads
  EXPECT_EQ(Shape().shapeName, "t_upper_a");
  w.Step(6);
  EXPECT_EQ(Shape().shapeName, "t_upper_b");
  EXPECT_EQ(name(), "B");
  EXPECT_FALSE(StarShown(0));
  EXPECT_EQ(screen->currentShapeProgression, 0);
}

// The trail's stars share one picture, each drawn at a random part of its size: drawn every
// frame, the picture keeps the raster its load made while the largest star comes and goes.
TEST_F(TracingScene, TheTrailsStarsKeepTheRasterOfTheirPictureWhileTheTrailIsDrawn) {
  constexpr int kWidth = 320, kHeight = 180;
  struct KeptDefaultScale {
    float before = engine::SvgTexture::DefaultScale();
    ~KeptDefaultScale() { engine::SvgTexture::SetDefaultScale(before); }
  } keep;
  engine::SvgTexture::SetDefaultScale(kHeight / 1000.f);  // as the app sets it for its screen
  w->input().SetScreenSize({kWidth, kHeight});
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
  ASSERT_TRUE(device) << error;
  Open("Letter");
  auto* star = quibbo::VfxHolder::instance ? quibbo::VfxHolder::instance->GetVfx<quibbo::LittleStarVfx>(
                                                 quibbo::VfxType::LITTLE_STAR_VFX, 0)
                                           : nullptr;
  ASSERT_TRUE(star && star->sprite && star->sprite->sprite);
  auto* picture = dynamic_cast<engine::SvgTexture*>(star->sprite->sprite->texture.get());
  ASSERT_NE(picture, nullptr);
  engine::FrameRenderer renderer(*device);
  renderer.Attach(*w);
  int drawn = 0;  // stars lit, frame by frame
  for (int i = 0; i < 200; ++i) {
    w.Step(1, 0.02f);
    for (const auto& shown : screen->bgImage->starsVfx) drawn += shown && shown->isActive;
  }
  w->onRender = nullptr;
  EXPECT_GT(drawn, 100) << "the trail dropped no stars";
  EXPECT_EQ(picture->rasterizeCount(), 1);
}

// A shape's guide image is used again, once faded out, for the shape after next: its picture on
// again, as many strokes shown as the new shape has, each dashed along its own trace points.
TEST_F(TracingScene, TheShapeAfterNextIsShownOnTheImageOfTheShapeBeforeWithItsOwnStrokes) {
  Open("Letter");
  w.Step(60);
  quibbo::TracingAppBGImage* first = screen->bgImage.Get();
  TraceShape(Ideal);
  w.Step(20);  // stage two: the guide picture is off
  Tap(Ui("TracingScreen/Next"));
  EXPECT_NE(screen->bgImage.Get(), first) << "still fading out";
  w.Step(5);
  Tap(Ui("TracingScreen/Next"));
  ASSERT_EQ(Shape().shapeName, "t_upper_c");
  ASSERT_EQ(screen->bgImage.Get(), first);
  EXPECT_TRUE(first->graphics->enabled());
  int shown = 0;
  for (engine::Transform* holder : first->dashLines->transform().children()) shown += holder->gameObject().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(Shape().splines.size())) << "A's other strokes wait switched off";
  for (const auto& stroke : screen->splines) {
    ASSERT_FALSE(stroke->points.empty());
    EXPECT_EQ(stroke->dashLine->positions.size(), stroke->points.size() + 1);
    EXPECT_NEAR(stroke->dashLine->positions.front().x, stroke->points.front().position.x, 1e-4f);
    EXPECT_NEAR(stroke->dashLine->positions.front().y, stroke->points.front().position.y, 1e-4f);
  }
  TraceShape(Ideal);
  EXPECT_EQ(screen->currentShapeProgression, 1);
  EXPECT_FALSE(Failed());
}

// A letter's markers are the copies the scene made at its load, shown at the letter's marker
// points; those of the letter before are switched off, and no letter makes more.
TEST_F(TracingScene, EachLetterShowsItsMarkersWithTheCopiesMadeAtLoad) {
  Open("Letter");
  w.Step(60);
  const auto copies = [&] {
    int n = 0;
    for (engine::Transform* t : screen->shapeParent->transform().children())
      n += t->gameObject().GetComponent<quibbo::QuibboAnimated>() != nullptr;
    return n;
  };
  const int made = copies();
  EXPECT_GE(made, static_cast<int>(Shape().markerPoints.size()));
  for (int letter = 0; letter < 6; ++letter) {
    SCOPED_TRACE(Shape().shapeName);
    const float s = Shape().scale * 0.01f;
    ASSERT_EQ(screen->markers.size(), Shape().markerPoints.size());
    for (std::size_t i = 0; i < screen->markers.size(); ++i) {
      const quibbo::QuibboAnimated* marker = screen->markers[i].Get();
      ASSERT_NE(marker, nullptr);
      EXPECT_TRUE(marker->gameObject().activeInHierarchy());
      const engine::Vec3 at = marker->transform().localPosition();
      EXPECT_NEAR(at.x, Shape().offset.x + Shape().markerPoints[i].x * s, 1e-4f);
      EXPECT_NEAR(at.y, Shape().offset.y - Shape().markerPoints[i].y * s, 1e-4f);
    }
    int shown = 0;
    for (engine::Transform* t : screen->shapeParent->transform().children())
      if (t->gameObject().GetComponent<quibbo::QuibboAnimated>()) shown += t->gameObject().activeSelf();
    EXPECT_EQ(shown, static_cast<int>(Shape().markerPoints.size())) << "the letter before's are put away";
    Tap(Ui("TracingScreen/Next"));
    w.Step(10);
  }
  EXPECT_EQ(copies(), made) << "no letter makes markers of its own";
}

using Strings = std::vector<std::string>;

TEST_F(TracingScene, NarrationPutsTheInstructionBeforeTheNameInEnglish) {
  Open("Letter");
  w.Step(150);
  EXPECT_EQ(Narration(), (Strings{"t_letters_intro/en", "t_trace_letter/en", "t_upper_a/en"}));
  TraceShape(Ideal);
  EXPECT_EQ(Narration().back(), "t_two_more_l/en");
  Tap(Ui("TracingScreen/Next"));
  w.Step(60);  // every shape load names the shape again, after the instruction
  const Strings heard = Narration();
  EXPECT_EQ(Strings(heard.end() - 2, heard.end()), (Strings{"t_trace_letter/en", "t_upper_b/en"}));
}

TEST_F(TracingScene, NarrationPutsTheNameBeforeTheInstructionInPunjabi) {
  Open("Number", true);
  w.Step(150);
  EXPECT_EQ(Narration(), (Strings{"t_number_0/pa", "t_trace/pa"}));  // the opening is silent
  TraceShape(Ideal);
  EXPECT_TRUE(StarShown(0));
  EXPECT_EQ(Narration().size(), 2u);  // no "two more" in Punjabi
}

TEST_F(TracingScene, AWobblyFingerInsideTheCirclesSucceeds) {
  Open("Letter");
  TraceShape(Wobbly);
  EXPECT_TRUE(StarShown(0));
  EXPECT_FALSE(Failed());
  EXPECT_FALSE(Has(Clips(), "t_line_fail_0"));
}

TEST_F(TracingScene, AWanderingFingerFailsWithTheFailSoundAndTheHaptic) {
  Open("Letter");
  w.Step(150);  // past the narration, so the voice may comment too
  Trace(Shape().splines[0], Wandering);
  EXPECT_TRUE(Has(Clips(), "t_line_fail_0"));
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(StarShown(0));
  EXPECT_TRUE(screen->CurrentSpline()->allEmpty());
  EXPECT_EQ(screen->CurrentSpline(), screen->splines[0]);
  // The child simply traces it again.
  TraceShape(Ideal);
  EXPECT_TRUE(StarShown(0));
}

TEST_F(TracingScene, ATouchFarFromTheStartIsRejectedSilently) {
  Open("Letter");
  w.Step(150);
  const std::size_t before = Clips().size();
  const ShapeSpline& s = Shape().splines[0];
  Push(T::TouchDown, OnScreen(World(s, 0.6f)));
  w.Step();
  Push(T::TouchMove, OnScreen(World(s, 0.7f)));
  w.Step();
  Push(T::TouchUp, OnScreen(World(s, 0.7f)));
  w.Step();
  EXPECT_EQ(Clips().size(), before) << Clips().back();
  EXPECT_TRUE(screen->CurrentSpline()->allEmpty());
  EXPECT_TRUE(screen->renderers.empty());
}

TEST_F(TracingScene, ThePickerShowsTheGroupAndATileLoadsItsShapeInStageOne) {
  Open("Number");
  TraceShape(Ideal);  // stage one of 0 done: a tile pick starts over at stage one
  Tap(Ui("TracingScreen/Picker"));
  w.Step(5);
  engine::Transform& tiles = *canvas->transform().Find("ShapePicker/Tiles");
  int shown = 0;
  for (engine::Transform* tile : tiles.children()) shown += tile->gameObject().activeSelf();
  EXPECT_EQ(shown, 10);
  Tap(tiles.GetChild(52 + 7)->position().xy());  // the numbers follow the 52 letters
  w.Step(5);
  EXPECT_EQ(Shape().shapeName, "t_number_7");
  EXPECT_EQ(screen->currentlyLoaded, 7);
  EXPECT_EQ(screen->currentShapeProgression, 0);
  EXPECT_FALSE(StarShown(0));
  TraceShape(Ideal);
  EXPECT_TRUE(StarShown(0));
}

// Every shape of the data, traced once through its first stage by the ideal finger, completes:
// the data and the game agree. The next button walks each group (one test a group, so that the
// groups run side by side).
struct ShapeGroup {
  const char* tag;
  int shapes;
};

class TracingEveryShape : public TracingScene, public ::testing::WithParamInterface<ShapeGroup> {};

TEST_P(TracingEveryShape, CompletesItsFirstStage) {
  const ShapeGroup& group = GetParam();
  Open(group.tag);
  const int count = static_cast<int>(std::count_if(screen->shapes->shapesData.begin(), screen->shapes->shapesData.end(),
                                                   [&](const ShapeData& s) { return s.tag == group.tag; }));
  EXPECT_EQ(count, group.shapes);
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(screen->currentlyLoaded, i);
    TraceShape(Ideal);
    EXPECT_EQ(screen->currentShapeProgression, 1) << Shape().shapeName;
    EXPECT_FALSE(Failed()) << Shape().shapeName;
    Tap(Ui("TracingScreen/Next"));
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, TracingEveryShape,
                         ::testing::Values(ShapeGroup{"Letter", 52}, ShapeGroup{"Number", 10}, ShapeGroup{"Shape", 12}),
                         [](const ::testing::TestParamInfo<ShapeGroup>& info) { return std::string(info.param.tag); });

}  // namespace
