// The screen stack: opening and closing, the back key and its routing to an overlay, prompts,
// the static registry, screens made from templates, SetState and the plain LoadScene.
#include <gtest/gtest.h>

#include "core/tween/ScaleTween.h"
#include "core/ui/controls/ButtonExtended.h"
#include "core/ui/screens/GameContentManager.h"
#include "core/ui/screens/GenericGameScreen.h"
#include "core/ui/screens/MenuController.h"
#include "core/ui/screens/PersistantMenuController.h"
#include "core/ui/screens/PromptScreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::MenuController;
using quibbo::MenuScreen;
using quibbo::PromptScreen;
using Strings = std::vector<std::string>;

// A canvas with a default main screen and two screens that close on back.
constexpr const char* kStack = R"({ "objects": [
  { "id": "canvas", "name": "MainMenuCanvas",
    "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "match": 1 }, { "type": "MenuController" } ],
    "children": [
      { "name": "Main", "components": [ { "type": "CanvasGroup" }, { "type": "MenuScreen", "default": true } ] },
      { "name": "A", "components": [
          { "type": "CanvasGroup", "interactable": false, "blocksRaycasts": false }, { "type": "ScaleTween" },
          { "type": "MenuScreen", "onBack": [ { "target": "#canvas", "method": "MenuController.CloseCurrentScreen" } ] } ] },
      { "name": "B", "components": [
          { "type": "CanvasGroup", "interactable": false, "blocksRaycasts": false }, { "type": "ScaleTween" },
          { "type": "MenuScreen", "onBack": [ { "target": "#canvas", "method": "MenuController.CloseCurrentScreen" } ] } ] },
      { "prefab": "prefabs/Prompt.json" } ] } ] })";

// An overlay canvas whose one screen closes on back.
constexpr const char* kOverlay = R"({ "objects": [
  { "id": "overlay", "name": "Overlay",
    "components": [ { "type": "Canvas", "sortingOrder": 1 }, { "type": "PersistantMenuController" } ],
    "children": [
      { "name": "Sheet", "components": [
          { "type": "CanvasGroup" },
          { "type": "MenuScreen", "onBack": [ { "target": "#overlay", "method": "PersistantMenuController.CloseCurrentScreen" } ] } ] } ] } ] })";

// Fixture around kStack, with the scene's controller and screens looked up once by name. The log
// gathers open, close and back events of main, A and B in the order they fire; the prompt is not
// logged. Each test starts with main alone on the stack and no sounds recorded.
struct ScreenStack : ::testing::Test {
  test::ScreenTestWorld s{test::ScreenTestContent()};
  Strings log;
  MenuController* menu = nullptr;
  MenuScreen *main = nullptr, *a = nullptr, *b = nullptr;
  PromptScreen* prompt = nullptr;

  void SetUp() override {
    s.Build(kStack);
    menu = s.Get<MenuController>("MainMenuCanvas");
    main = s.Get<MenuScreen>("Main");
    a = s.Get<MenuScreen>("A");
    b = s.Get<MenuScreen>("B");
    prompt = s.Get<PromptScreen>("Prompt");
    for (auto [screen, name] : {std::pair{main, "main"}, {a, "A"}, {b, "B"}}) {
      // Copied into a named string because a C++17 lambda cannot capture a structured binding.
      // Each listener then owns its own copy, which outlives the loop.
      std::string n = name;
      screen->onOpen.AddListener([this, n] { log.push_back(n + " open"); });
      screen->onClose.AddListener([this, n] { log.push_back(n + " close"); });
      screen->onBack.AddListener([this, n] { log.push_back(n + " back"); });
    }
    // The listeners are already attached at this point, so an onOpen fired for the default screen
    // would show up in the log.
    s.w.Step();  // before the first frame: the default screen is pushed
    s.ClearSounds();
  }
  // Null stands for an empty stack, since calling back() on an empty vector is undefined.
  MenuScreen* Top() const { return menu->screensStack.empty() ? nullptr : menu->screensStack.back().Get(); }
  // Asks for the open flag and both flags of the canvas group. A and B have both group flags false
  // in the scene data, so for them a true result proves that opening switched the group on. The
  // screen must have a canvas group, as the pointer is not checked.
  static bool Shown(const MenuScreen* screen) {
    const engine::CanvasGroup* g = screen->canvasGroup.Get();
    return screen->isOpened && g->interactable && g->blocksRaycasts;
  }
};

// Main has no onBack binding in the scene data, so the log listener is all that hears the event.
// Nothing asks the controller to close, and the stack stays as it was.
TEST_F(ScreenStack, BackOnTheMainScreenWithNothingBoundOnlyPlaysTheBackSound) {
  ASSERT_EQ(Top(), main);
  EXPECT_TRUE(main->isOpened);
  EXPECT_TRUE(log.empty()) << "the default screen opens without onOpen";
  s.Back();
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});
  EXPECT_EQ(log, Strings{"main back"});
  ASSERT_EQ(menu->screensStack.size(), 1u);
  EXPECT_EQ(Top(), main);
  EXPECT_TRUE(main->isOpened);
}

TEST_F(ScreenStack, OpenAThenBThenClose) {
  menu->OpenScreen(a);
  // Opening B leaves A open beneath it, so the stack is now main, A, B.
  menu->OpenScreen(b);
  EXPECT_EQ(log, (Strings{"A open", "B open"}));
  EXPECT_TRUE(Shown(a));
  EXPECT_TRUE(Shown(b));
  log.clear();

  menu->CloseCurrentScreen();
  EXPECT_EQ(log, Strings{"B close"}) << "A never closed, so it gets no Open effects";
  EXPECT_FALSE(b->isOpened);
  EXPECT_FALSE(b->canvasGroup->interactable);
  EXPECT_FALSE(b->canvasGroup->blocksRaycasts);
  // Closing plays the tween backwards. A's tween, checked below, still points forward from its own
  // opening, because coming back to the top does not restart it.
  EXPECT_EQ(b->tween->playbackDirection, quibbo::PlaybackDirection::BACKWARD);
  EXPECT_EQ(menu->currentScreen.Get(), a);
  EXPECT_EQ(Top(), a);
  EXPECT_TRUE(Shown(a));
  EXPECT_EQ(a->tween->playbackDirection, quibbo::PlaybackDirection::FORWARD);

  log.clear();
  // The scene binding calls CloseCurrentScreen from within onBack, so A's close is logged before
  // the code listener gets to note the back event. The stack shrinks from main, A to main.
  s.Back();  // A's back closes it
  EXPECT_EQ(log, (Strings{"A close", "A back"})) << "scene bindings first, then code listeners";
  EXPECT_EQ(Top(), main);
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});
}

TEST_F(ScreenStack, ClosingTheLastScreenLeavesItCurrentAndBackThenDoesNothing) {
  // Main is the one screen on the stack, so this empties it. currentScreen is not reset, so the
  // stack and currentScreen disagree from here on, and code that needs to know whether a screen is
  // open has to ask the stack or isOpened.
  menu->CloseCurrentScreen();
  EXPECT_TRUE(menu->screensStack.empty());
  EXPECT_EQ(menu->currentScreen.Get(), main);
  EXPECT_FALSE(main->isOpened);
  log.clear();
  s.Back();
  menu->CloseCurrentScreen();  // an empty stack: nothing
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(s.Sounds().empty());
}

TEST_F(ScreenStack, AScreenThatIsNotInteractableSwallowsTheKey) {
  menu->OpenScreen(a);
  // A stays open and on top of the stack. The key is neither passed down to main nor answered with
  // the back sound.
  a->SetInteractable(false);
  log.clear();
  s.Back();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(s.Sounds().empty());
  EXPECT_EQ(Top(), a);
}

TEST_F(ScreenStack, ScreensOutsideTheListAreNeitherMadeCurrentNorOpened) {
  // The stray screen exists in the world but was never added to the controller's list. The index 7
  // lies beyond the four screens that kStack declares. Both calls must leave the stack and
  // currentScreen untouched.
  auto* stray = s.w.Make("Stray")->AddComponent<MenuScreen>();
  menu->OpenScreen(stray);
  menu->OpenScreen(7);
  EXPECT_FALSE(stray->isOpened);
  EXPECT_EQ(Top(), main);
  EXPECT_EQ(menu->currentScreen.Get(), main);
}

TEST_F(ScreenStack, TheOverlayTakesTheKeyWhileItHoldsAScreen) {
  // Adds the overlay to the world that already holds kStack, and the Step afterwards starts it.
  // The scene's controller was there first, so the checks below show that a later overlay does not
  // displace it.
  s.Build(kOverlay);
  s.w.Step();
  auto* overlay = s.Get<quibbo::PersistantMenuController>("Overlay");
  auto* sheet = s.Get<MenuScreen>("Sheet");
  // The overlay has a static current of its own, separate from the one of MenuController, so both
  // can be set at the same time.
  EXPECT_EQ(quibbo::PersistantMenuController::current.Get(), overlay);
  EXPECT_EQ(MenuController::current.Get(), menu) << "the overlay does not become the current controller";
  EXPECT_EQ(MenuController::GetMenuController("Overlay"), nullptr) << "nor does it register";

  s.Back();  // overlay empty: the scene's controller has the key
  EXPECT_EQ(log, Strings{"main back"});

  overlay->OpenScreen(sheet);
  log.clear();
  s.ClearSounds();
  s.Back();
  EXPECT_TRUE(log.empty()) << "the scene's screens hear nothing";
  EXPECT_FALSE(sheet->isOpened) << "the overlay's top screen handled it";
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});

  // The previous press emptied the overlay's stack, so the key belongs to the scene's controller
  // again.
  s.Back();
  EXPECT_EQ(log, Strings{"main back"});
}

// One press, one handler, whichever controller was created first: a sheet the overlay closes on
// back does not hand the same press on to the scene, and a scene screen whose back opens the
// sheet does not have the overlay hear it too.
struct OverlayOrder : ::testing::TestWithParam<bool> {};

// Builds its own world instead of using the ScreenStack fixture, because the order of the two
// Build calls is what varies. The owner of a press has to be settled once: if each controller
// looked at the overlay's stack at its own turn, a stack changed by the first one would mislead
// the second.
TEST_P(OverlayOrder, OnePressIsHandledOnce) {
  test::ScreenTestWorld s{test::ScreenTestContent()};
  const bool overlayFirst = GetParam();
  if (overlayFirst) s.Build(kOverlay);
  s.Build(kStack);
  if (!overlayFirst) s.Build(kOverlay);
  s.w.Step();
  auto* overlay = s.Get<quibbo::PersistantMenuController>("Overlay");
  auto* sheet = s.Get<MenuScreen>("Sheet");
  auto* main = s.Get<MenuScreen>("Main");
  Strings log;
  main->onBack.AddListener([&] { log.push_back("main back"); });
  sheet->onBack.AddListener([&] { log.push_back("sheet back"); });

  // First case: the overlay's stack goes from one screen to none during the press. The scene's
  // controller must not take the now empty overlay as leave to handle the same press.
  overlay->OpenScreen(sheet);
  s.ClearSounds();
  s.Back();
  EXPECT_EQ(log, Strings{"sheet back"});
  EXPECT_FALSE(sheet->isOpened);
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});

  // Second case, the other way round: the overlay's stack is empty when the press comes and gets
  // the sheet while the press is handled. If the overlay reacted too, the log would also hold
  // "sheet back" and the sheet would be closed again.
  main->onBack.AddListener([&] { overlay->OpenScreen(sheet); });
  log.clear();
  s.ClearSounds();
  s.Back();
  EXPECT_EQ(log, Strings{"main back"});
  EXPECT_TRUE(sheet->isOpened) << "the sheet opened by this press stays for the next one";
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});
}

// Bool() yields false and true, so the test runs once as SceneFirst and once as OverlayFirst.
INSTANTIATE_TEST_SUITE_P(CreationOrder, OverlayOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OverlayFirst" : "SceneFirst"; });

TEST_F(ScreenStack, PromptLabelsAndButtons) {
  auto* yes = prompt->acceptButton.Get();
  auto* no = prompt->declineButton.Get();
  // Reads the text the button really shows. at() throws when the button has no label under "name",
  // so a changed prefab fails the test instead of adding an empty entry.
  auto label = [](quibbo::ButtonExtended* button) { return button->labelsFastAccess.at("name").label->text; };
  struct Row {
    const char* yes;
    const char* no;
    bool yesShown, noShown;
  };
  // An empty label hides its button. The last row follows one that hid the accept button, so it
  // also shows that Prompt turns a hidden button back on.
  const Row rows[] = {{"Sure", "Never", true, true}, {"", "No", false, true}, {"Yes", "", true, false}};
  for (const Row& r : rows) {
    prompt->Prompt("Title", "Body", r.yes, r.no, {}, {});
    EXPECT_EQ(yes->gameObject().activeSelf(), r.yesShown) << r.yes << "/" << r.no;
    EXPECT_EQ(no->gameObject().activeSelf(), r.noShown) << r.yes << "/" << r.no;
    // The label is compared just for a visible button; what a hidden one holds is left open.
    if (r.yesShown) {
      EXPECT_EQ(label(yes), r.yes);
    }
    if (r.noShown) {
      EXPECT_EQ(label(no), r.no);
    }
    menu->CloseCurrentScreen();
  }
  // The form without labels falls back to "Yes" and "No". The row before hid the decline button
  // and passed it an empty label, so the "No" read below was set by this call.
  prompt->Prompt("Leave?", "The game stops.", {}, {});
  EXPECT_EQ(label(yes), "Yes");
  EXPECT_EQ(label(no), "No");
  EXPECT_EQ(prompt->promptTitle->text, "Leave?");
  EXPECT_EQ(prompt->promptText->text, "The game stops.");
  EXPECT_EQ(Top(), prompt);
  EXPECT_EQ(prompt->transform().GetSiblingIndex(), menu->transform().childCount() - 1) << "drawn above the others";
}

TEST_F(ScreenStack, BackOnAPromptDeclines) {
  // No decline callback: back closes the prompt.
  prompt->Prompt("Leave?", "", {}, {});
  s.Back();
  EXPECT_FALSE(prompt->isOpened);
  EXPECT_EQ(Top(), main);
  EXPECT_EQ(s.Sounds(), Strings{"menu_back"});

  // A decline callback: back calls it and leaves the closing to it.
  int declined = 0;
  // This callback just counts, so the prompt staying open shows that Back leaves the closing to a
  // callback once there is one.
  prompt->Prompt("Leave?", "", {}, [&] { ++declined; });
  s.Back();
  EXPECT_EQ(declined, 1);
  EXPECT_TRUE(prompt->isOpened);
  EXPECT_EQ(Top(), prompt);
}

TEST_F(ScreenStack, ThePromptsButtonsAnswerThroughSceneBindings) {
  Strings answers;
  // The callbacks are called through the buttons' bindings in the prefab, not by the test. A
  // binding that no longer matches its method would leave answers empty.
  prompt->Prompt("Play again?", "", [&] { answers.push_back("accept"); }, [&] { answers.push_back("decline"); });
  s.ClearSounds();
  prompt->acceptButton->Press();
  s.w.Step();  // past the audio player's replay guard
  prompt->declineButton->Press();
  EXPECT_EQ(answers, (Strings{"accept", "decline"}));
  EXPECT_EQ(s.Sounds(), (Strings{"button_click", "button_click"}));
  EXPECT_TRUE(prompt->isOpened) << "answers do not close the prompt by themselves";
}

// The first Accept runs a callback that calls Prompt, which stores new callbacks while the old one
// is still on the call stack. The running function has to outlive its own replacement. After the
// first Accept, second is still 0; the second Accept reaches the new callback and makes it 1.
TEST_F(ScreenStack, APromptCallbackThatPromptsAgainIsSafe) {
  int second = 0;
  prompt->Prompt("First", "", [&] { prompt->Prompt("Second", "", [&] { ++second; }, {}); }, {});
  prompt->Accept();  // replaces onAccept while it runs
  prompt->Accept();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(prompt->promptTitle->text, "Second");
}

TEST_F(ScreenStack, SetState) {
  engine::GameObject* cam = s.w.Make("MenuCamera");
  // kStack has no camera, so the test hands one over. SetState switches the camera's whole object
  // together with the menu.
  menu->_camera = cam->AddComponent<engine::Camera>();

  menu->SetState(false);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  EXPECT_FALSE(cam->activeSelf());
  // Turned on by hand so that the repeated SetState(false) would be noticed if it still reached
  // the camera.
  cam->SetActive(true);
  menu->SetState(false);  // already inactive: nothing at all
  EXPECT_TRUE(cam->activeSelf());

  log.clear();
  menu->SetState(true);  // the current screen is still open: Open does nothing
  EXPECT_TRUE(menu->gameObject().activeSelf());
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_TRUE(log.empty());

  // Closes the screen directly, without going through the controller, so main remains the current
  // screen. Reactivating the menu then has a closed current screen to open, and this time onOpen
  // fires.
  main->Close();
  menu->SetState(false);
  log.clear();
  // The menu's object is inactive here, so this also shows that deactivation does not remove a
  // controller from the registry.
  MenuController::SetState("MainMenuCanvas", true);  // by the registered name
  EXPECT_EQ(log, Strings{"main open"});
  MenuController::SetState("NoSuchCanvas", false);  // nothing registered: nothing
  EXPECT_TRUE(menu->gameObject().activeSelf());
}

// GameContentManager holds the templates and the controller searches them by screen type. The only
// template registered is a PromptScreen, so requests for GenericGameScreen must fail without
// changing the list or the stack.
TEST_F(ScreenStack, ScreensFromTemplates) {
  auto* content = s.w.Make("Content")->AddComponent<quibbo::GameContentManager>();
  ASSERT_EQ(quibbo::GameContentManager::instance.Get(), content);
  std::shared_ptr<engine::Prefab> pattern = s.w->assets().Load<engine::Prefab>("prefabs/Prompt.json");
  ASSERT_TRUE(pattern && pattern->root);
  // The template refers to the component on the prefab's own root, which is a pattern to copy from
  // and not an object in the scene.
  content->screens.list = {{"prompt", engine::Ref<MenuScreen>(pattern->root->GetComponent<PromptScreen>())}};

  // No template carries that type.
  EXPECT_EQ(menu->AddScreen<quibbo::GenericGameScreen>(), nullptr);
  const std::size_t before = menu->screens.size();
  menu->OpenScreen<quibbo::GenericGameScreen>(true);
  EXPECT_EQ(menu->screens.size(), before);
  EXPECT_EQ(Top(), main);

  // The scene's own prompt is found first; an open one is skipped when a new one is asked for.
  EXPECT_EQ(menu->GetScreen<PromptScreen>(false), prompt);
  // Opens the one prompt in the list, so a request for a new one finds none closed and has to copy
  // the template. The list grows by one, and the copy is placed under the menu at scale 1.
  menu->OpenScreen(prompt);
  PromptScreen* copy = menu->GetScreen<PromptScreen>(true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, prompt);
  EXPECT_EQ(menu->screens.size(), before + 1);
  EXPECT_EQ(copy->transform().parent(), &menu->transform());
  EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(copy->menuController.Get(), menu) << "the copy's creation found its controller";
  menu->OpenScreen<PromptScreen>();  // the first of that exact type: the scene's own, open already
  EXPECT_EQ(Top(), prompt);
}

// ---- the static registry ----------------------------------------------------------------------

TEST(MenuRegistry, TheFirstControllerOfANameKeepsItUntilItGoes) {
  test::ScreenTestWorld s;
  constexpr const char* kCanvas = R"({ "objects": [ { "name": "MainMenuCanvas", "components": [ { "type": "MenuController" } ] } ] })";
  MenuController* first = s.Build(kCanvas)[0]->GetComponent<MenuController>();
  engine::GameObject* second = s.Build(kCanvas)[0];
  EXPECT_EQ(MenuController::GetMenuController("MainMenuCanvas"), first);
  EXPECT_EQ(MenuController::current.Get(), second->GetComponent<MenuController>()) << "the one enabled last";

  // The second one never held the entry, so its going leaves the first registered.
  s.w->DestroyImmediate(second);
  EXPECT_EQ(MenuController::GetMenuController("MainMenuCanvas"), first);
  s.w->DestroyImmediate(&first->gameObject());
  EXPECT_EQ(MenuController::GetMenuController("MainMenuCanvas"), nullptr);
  // Looks in the map itself, because a leftover entry with a dead reference could also read as
  // null through GetMenuController.
  EXPECT_FALSE(MenuController::menus.count("MainMenuCanvas"));
}

// ---- the plain LoadScene ----------------------------------------------------------------------

struct PlainLoad : ::testing::Test {
  static constexpr float kFrame = 0.25f;  // exact in binary: the timer reaches 2 s on a known frame

  // A world whose scene holds one plain controller, started.
  static std::unique_ptr<test::ScreenTestWorld> Make(MenuController*& menu) {
    auto s = std::make_unique<test::ScreenTestWorld>(test::ScreenTestContent());
    // Lists both target scenes, so that a refused or stopped load is not mistaken for a scene that
    // could not be loaded.
    s->w->scenes().SetBuildList({"B", "C"});
    menu = s->Build(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "MenuController" } ] } ] })")[0]
               ->GetComponent<MenuController>();
    s->w.Step(1, kFrame);
    return s;
  }
  static std::string Scene(test::ScreenTestWorld& s) { return s.w->scenes().activeSceneName(); }
};

// At 0.25 s a frame the first request is due on frame 8. The second one is made after frame 4, at
// 1 s, and would be due at 3 s if it were accepted. The last 12 frames run on to 5 s, well past
// that.
TEST_F(PlainLoad, TwiceWithinTheDelaySwitchesOnceAfterTheFirstRequest) {
  MenuController* menu = nullptr;
  auto s = Make(menu);
  menu->LoadScene("B", 2);
  s->w.Step(4, kFrame);
  menu->LoadScene("C", 2);  // refused: "loadScene" is running
  s->w.Step(3, kFrame);
  EXPECT_NE(Scene(*s), "B") << "1.75 s after the first request";
  s->w.Step(1, kFrame);
  EXPECT_EQ(Scene(*s), "B") << "2 s after the first request";
  s->w.Step(12, kFrame);
  EXPECT_EQ(Scene(*s), "B") << "the second request never comes";
}

// The switch to the new scene is the end action of the routine "loadScene". Cancelling runs that
// action at once or on the next frame, while StopRoutine leaves the choice to its second argument.
TEST_F(PlainLoad, EndingTheRoutineEarly) {
  struct Row {
    const char* how;
    bool switches;
  };
  for (const Row& r : {Row{"cancel", true}, Row{"stop with end action", true}, Row{"stop without", false}}) {
    MenuController* menu = nullptr;
    auto s = Make(menu);
    menu->LoadScene("C", 5);
    const std::string how = r.how;
    if (how == "cancel") menu->CancelRoutine("loadScene");
    else menu->StopRoutine("loadScene", how == "stop with end action");
    // One frame is 0.25 s of a 5 s delay, so if the scene has switched by now, the end action ran
    // early and not because the time was up.
    s->w.Step(1, kFrame);
    EXPECT_EQ(Scene(*s) == "C", r.switches) << how;
  }
}

}  // namespace
