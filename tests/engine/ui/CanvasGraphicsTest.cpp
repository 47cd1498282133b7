// The graphics a canvas keeps for drawing between frames: after every kind of change, and the
// frames that follow it, they must be what a fresh walk of the canvas finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::GameObject;

// A canvas holding a faded panel of two images, a nested canvas with one, and an image of its own.
struct GraphicsUi {
  GraphicsUi() {
    canvas = w.MakeCanvas(1);
    panel = w.Make("panel", &canvas->gameObject());
    group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    a = w.MakeGraphic(panel, "a", {}, {10, 10});
    b = w.MakeGraphic(panel, "b", {}, {10, 10});
    inner = w.Make("inner", &canvas->gameObject());
    nested = inner->AddComponent<engine::Canvas>();
    c = w.MakeGraphic(inner, "c", {}, {10, 10});
    d = w.MakeGraphic(&canvas->gameObject(), "d", {}, {10, 10});
    // One frame runs before the first change, so the table starts from a UI that has been through
    // a step.
    w.Step();
  }
  test::UiTestWorld w;
  // These point into the world and do not own what they point at. Rows placed after the ones that
  // destroy b, inner and group must not use those pointers.
  engine::Canvas *canvas = nullptr, *nested = nullptr;
  GameObject *panel = nullptr, *inner = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

struct GraphicsChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; they reach everything
  // through the struct they are given.
  void (*change)(GraphicsUi&);
};
// In order: each starts from where the ones before left the canvas.
const GraphicsChange kGraphicsChanges[] = {
    {"nothing", [](GraphicsUi&) {}},
    {"a group faded", [](GraphicsUi& u) { u.group->alpha = 0.25f; }},
    {"a group disabled", [](GraphicsUi& u) { u.group->SetEnabled(false); }},
    {"a group enabled", [](GraphicsUi& u) { u.group->SetEnabled(true); }},
    {"a group added", [](GraphicsUi& u) { u.inner->AddComponent<engine::CanvasGroup>()->alpha = 0.75f; }},
    {"a graphic disabled", [](GraphicsUi& u) { u.a->SetEnabled(false); }},
    {"a graphic enabled", [](GraphicsUi& u) { u.a->SetEnabled(true); }},
    {"an object deactivated", [](GraphicsUi& u) { u.panel->SetActive(false); }},
    {"an object activated", [](GraphicsUi& u) { u.panel->SetActive(true); }},
    {"a nested canvas disabled", [](GraphicsUi& u) { u.nested->SetEnabled(false); }},
    {"a nested canvas enabled", [](GraphicsUi& u) { u.nested->SetEnabled(true); }},
    {"a graphic added", [](GraphicsUi& u) { u.w.MakeGraphic(u.inner, "e", {}, {10, 10}); }},
    {"siblings re-ordered", [](GraphicsUi& u) { u.b->transform().SetAsFirstSibling(); }},
    {"a graphic moved to another parent", [](GraphicsUi& u) { u.d->transform().SetParent(&u.panel->transform(), false); }},
    {"a graphic's destruction asked for", [](GraphicsUi& u) { u.w->Destroy(u.b); }},
    {"an object destroyed", [](GraphicsUi& u) { u.w->Destroy(u.inner); }},
    {"a group destroyed", [](GraphicsUi& u) { u.w->Destroy(u.group); }},
    {"the canvas under a faded object", [](GraphicsUi& u) {
       // The fade now comes from an object above the canvas, outside the tree that hangs from it,
       // so the kept list has to notice a change of its ancestors as well.
       GameObject* holder = u.w.Make("holder");
       holder->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
       u.canvas->transform().SetParent(&holder->transform(), false);
     }},
};

std::string Described(const std::vector<engine::GraphicEntry>& list) {
  std::string out;
  for (const engine::GraphicEntry& e : list)
    out += e.graphic->gameObject().name() + "@" + std::to_string(e.groups.alpha) + " ";
  return out;
}

TEST(CanvasGraphics, AKeptListIsWhatAFreshWalkFindsAfterEveryChange) {
  GraphicsUi u;
  engine::KeptGraphics kept;
  // Fills the kept list before the first change, so that there is something that could go stale.
  kept.Of(*u.canvas);
  for (const GraphicsChange& c : kGraphicsChanges) {
    c.change(u);
    // Frame 0 compares straight after the change, before any step, when a destroyed object has
    // only been asked to go. Frame 1 compares after one step.
    for (int frame = 0; frame < 2; ++frame) {
      std::vector<engine::GraphicEntry> fresh;
      engine::CollectGraphics(*u.canvas, fresh);
      EXPECT_EQ(Described(kept.Of(*u.canvas)), Described(fresh)) << c.name << ", frame " << frame;
      u.w.Step();
    }
  }
}

}  // namespace
