// UiTestWorld: a headless world with the engine's types registered, a screen of a chosen size,
// builders for canvases and rectangles, and finger input by hand.
#pragma once

#include <cctype>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace test {

class UiTestWorld : public TestWorld {
 public:
  explicit UiTestWorld(engine::Vec2 screen = {1920, 1080}) {
    engine::RegisterEngineTypes(world);
    world.input().SetScreenSize(screen);
  }

  // A root overlay canvas with a 1920 × 1080 reference, matching `match`.
  engine::Canvas* MakeCanvas(float match = 1, const std::string& name = "Canvas") {
    engine::GameObject* g = Make(name);
    auto* scaler = g->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    return g->AddComponent<engine::Canvas>();
  }

  // A rectangle under `parent` with equal anchors at `anchor`, placed and sized in canvas units.
  engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* g = Make(name, parent);
    auto& rt = engine::EnsureRectTransform(*g);
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return &rt;
  }
  // The same with an image (plain colour) on it, so the pointer can hit it.
  engine::Image* MakeGraphic(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size) {
    return MakeRect(parent, name, {0.5f, 0.5f}, position, size)->gameObject().AddComponent<engine::Image>();
  }

  void Push(engine::InputEvent::Type type, int id, engine::Vec2 at) {
    engine::InputEvent e;
    e.type = type;
    e.id = id;
    e.position = at;
    world.input().Push(e);
  }
  // Each steps one frame after pushing.
  void Down(engine::Vec2 at, int finger = 0) { Push(engine::InputEvent::Type::TouchDown, finger, at); Step(); }
  void Move(engine::Vec2 at, int finger = 0) { Push(engine::InputEvent::Type::TouchMove, finger, at); Step(); }
  void Up(engine::Vec2 at, int finger = 0) { Push(engine::InputEvent::Type::TouchUp, finger, at); Step(); }
  void Tap(engine::Vec2 at, int finger = 0) { Down(at, finger); Up(at, finger); }
};

// A parameterised case's name as GoogleTest accepts it: its description with '_' for the rest.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string n = info.param.name;
    for (char& ch : n)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
  }
};

}  // namespace test
