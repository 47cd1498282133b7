// The colouring game played by a finger: taps on palette buttons and on each piece's dot where it
// shows on the screen, time stepped by frames, heard through the recording backend. The test
// reads the picture (which piece wants which colour, where its dot is) but never calls the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/GameSetup.h"
#include "core/ui/controls/ToggleExtended.h"
#include "data/ColoringShapesData.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "games/coloring/ColoringGameColorWidget.h"
#include "games/coloring/ColoringMarker.h"
#include "games/coloring/ColoringShape.h"
#include "games/coloring/ColoringShapePiece.h"
#include "support/HeardClips.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using T = engine::InputEvent::Type;
using quibbo::ColoringShape;
using quibbo::ColoringShapePiece;

class ColoringGame : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    quibbo::SetUpWorld(*w);
    w->events().Capture();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("ColoringMinigame", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    canvas = w->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(Picture(), nullptr);
  }

  // An overlay canvas draws in pixels: where a UI object is, is where it shows.
  Vec2 Ui(const char* path) { return canvas->transform().Find(path)->position().xy(); }
  Vec2 Ui(const engine::Component& c) { return c.transform().position().xy(); }
  Vec2 OnScreen(const engine::Transform& t) { return engine::Camera::MainOf(*w)->WorldToScreenPoint(t.position()).xy(); }
  void Tap(Vec2 at) {
    w->input().Push({T::TouchDown, 0, at, engine::Key::Unknown});
    w.Step();
    w->input().Push({T::TouchUp, 0, at, engine::Key::Unknown});
    w.Step();
  }
  void Seconds(float s) { w.Step(static_cast<int>(s / test::TestWorld::kFrame + 0.5f)); }

  // The picture in play: the newest under "Pictures" (an old one fades out beside it for a while).
  ColoringShape* Picture() {
    for (engine::Transform* root : w->activeScene().roots()) {
      if (root->gameObject().name() != "Pictures" || root->childCount() == 0) continue;
      return root->GetChild(root->childCount() - 1)->gameObject().GetComponent<ColoringShape>();
    }
    return nullptr;
  }
  std::vector<quibbo::ColoringGameColorWidget*> Palette() {
    std::vector<quibbo::ColoringGameColorWidget*> out;
    for (engine::Transform* t : canvas->transform().Find("ColoringScreen/Palette")->children())
      if (!t->gameObject().IsDestroyRequested())
        if (auto* b = t->gameObject().GetComponent<quibbo::ColoringGameColorWidget>()) out.push_back(b);
    return out;
  }
  quibbo::ColoringGameColorWidget* ButtonFor(engine::Color c) {
    for (auto* b : Palette())
      if (quibbo::SameColor(b->color, c)) return b;
    return nullptr;
  }
  Vec2 Dot(const ColoringShapePiece& piece) { return OnScreen(piece.marker->transform()); }

  // What a piece shows and what it takes taps on, in its own units.
  static float OutlineArea(const ColoringShapePiece& piece) {
    const auto p = piece.polygonCollider->points();
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
  }
  static float SurfaceArea(const ColoringShapePiece& piece) {
    const engine::Mesh& m = *piece.gameObject().GetComponent<engine::MeshFilter>()->mesh;
    float sum = 0;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
      const engine::Vec3 a = m.vertices[static_cast<std::size_t>(m.triangles[t])];
      const engine::Vec3 b = m.vertices[static_cast<std::size_t>(m.triangles[t + 1])];
      const engine::Vec3 c = m.vertices[static_cast<std::size_t>(m.triangles[t + 2])];
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
  }

  std::size_t Heard() const { return recorder->Plays().size(); }
  int Logged(const char* event, const std::string& text, const std::string& also = "") {
    int n = 0;
    for (const std::string& line : w->events().captured(event))
      n += line.find(text) != std::string::npos && line.find(also) != std::string::npos;
    return n;
  }
  std::vector<std::string> ClipsSince(std::size_t from) const { return test::ClipsSince(*recorder, from); }
  static int Count(const std::vector<std::string>& clips, const std::string& prefix) {
    return static_cast<int>(std::count_if(clips.begin(), clips.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::Canvas* canvas = nullptr;
};

// Every shipped picture, one after the other as the wins bring them: a wrong colour does nothing,
// each piece fills at its dot with its own colour, the last raises the win once, the next follows.
TEST_F(ColoringGame, EveryPictureIsColouredByFingerAndTheNextFollowsTheWin) {
  std::set<std::string> coloured;
  for (int round = 0; round < 10; ++round) {
    ColoringShape* picture = Picture();
    ASSERT_NE(picture, nullptr);
    const std::string name = picture->shapeName;
    SCOPED_TRACE(name);
    EXPECT_TRUE(coloured.insert(name).second) << "shown twice before every picture was";
    ASSERT_EQ(Palette().size(), picture->colors.list.size());
    const auto pieces = picture->pieces;

    // A colour the first piece does not want, then a tap on its dot: nothing changes, nothing sounds.
    ColoringShapePiece& first = *pieces.front();
    for (auto* b : Palette())
      if (!quibbo::SameColor(b->color, first.color) && Palette().size() > 1) {
        Tap(Ui(*b));
        break;
      }
    std::size_t from = Heard();
    if (Palette().size() > 1) {
      Tap(Dot(first));
      EXPECT_FALSE(first.colored);
      auto heard = ClipsSince(from);
      std::erase_if(heard, [](const std::string& c) { return c.rfind("c_intro", 0) == 0; });  // the picture's intro may speak
      EXPECT_TRUE(heard.empty()) << heard.front();
    }

    from = Heard();
    for (const auto& ref : pieces) {
      ColoringShapePiece& piece = *ref;
      EXPECT_NEAR(SurfaceArea(piece), OutlineArea(piece), 1e-3) << piece.gameObject().name() << ": its surface does not cover it";
      auto* button = ButtonFor(piece.color);
      ASSERT_NE(button, nullptr) << "a piece's colour is not in the palette";
      Tap(Ui(*button));
      ASSERT_TRUE(piece.marker && piece.marker->gameObject().activeSelf());
      Tap(Dot(piece));
      EXPECT_TRUE(piece.colored) << piece.gameObject().name() << ": its dot is not on it";
      EXPECT_FALSE(piece.marker->gameObject().activeSelf());
    }
    EXPECT_TRUE(picture->isComplete);
    Seconds(1);
    EXPECT_EQ(Count(ClipsSince(from), "game_won"), 1);
    EXPECT_EQ(Logged("audio", R"("key":"game_won")"), round + 1);
    Seconds(4);
    EXPECT_NE(Picture(), picture);
  }
  EXPECT_EQ(coloured.size(), 10u);
}

TEST_F(ColoringGame, NextAndPreviousStepThroughThePicturesAndWrap) {
  std::vector<std::string> seen{Picture()->shapeName};
  for (int i = 0; i < 10; ++i) {
    Tap(Ui("ColoringScreen/Next"));
    seen.push_back(Picture()->shapeName);
  }
  EXPECT_EQ(seen.front(), seen.back());  // ten steps of ten pictures come round
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 10u);
  Tap(Ui("ColoringScreen/Previous"));
  EXPECT_EQ(Picture()->shapeName, seen[9]);
  Tap(Ui("ColoringScreen/Next"));
  EXPECT_EQ(Picture()->shapeName, seen[10]);
  // The palette follows the picture, its first colour picked.
  const auto palette = Palette();
  ASSERT_EQ(palette.size(), Picture()->colors.list.size());
  EXPECT_TRUE(palette.front()->toggle->isOn());
}

TEST_F(ColoringGame, AnIdleChildIsPromptedAfterFifteenSecondsAndAColourPickPostponesIt) {
  const std::size_t from = Heard();
  Seconds(14.5f);
  EXPECT_EQ(Count(ClipsSince(from), "c_take_action"), 0);
  Seconds(1);
  EXPECT_EQ(Count(ClipsSince(from), "c_take_action"), 1);
  Seconds(10.5f);  // again within 5 to 10 s
  EXPECT_EQ(Count(ClipsSince(from), "c_take_action"), 2);

  const auto palette = Palette();
  ASSERT_GT(palette.size(), 1u);
  Tap(Ui(*palette[1]));
  const std::size_t picked = Heard();
  Seconds(14.5f);
  EXPECT_EQ(Count(ClipsSince(picked), "c_take_action"), 0);
  Seconds(1);
  EXPECT_EQ(Count(ClipsSince(picked), "c_take_action"), 1);
}

TEST_F(ColoringGame, ThePromptSpeaksTheChildsLanguageAndHomeGoesBackToTheMenu) {
  w->settings().SetInt("LANGUAGE", 1);
  Seconds(16);
  EXPECT_EQ(Logged("audio", R"("key":"c_take_action")"), 1);
  // Everything the screen says is in Punjabi: the intro and the prompt.
  EXPECT_EQ(Logged("audio", R"("language":"pa","channel":"ColoringScreen")"), Logged("audio", R"("channel":"ColoringScreen")"));
  Tap(Ui("ColoringScreen/Home"));
  // The fader darkens and loads the menu behind it, a slice of its assets a frame.
  for (int frame = 0; frame < 600 && Logged("scene", "MainMenu") == 0; ++frame) w.Step();
  EXPECT_EQ(Logged("scene", "MainMenu"), 1);
}

}  // namespace
