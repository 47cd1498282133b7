// quibbo: opens the game at its main menu in a window, or runs any scene of the build list
// headless (SDL's software renderer into memory) and writes the last frame as a PNG.
#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "app/RunOptions.h"
#include "core/util/Utils.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/frame/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/HeadlessRun.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "games/tracing/TracingGameScreen.h"

#ifndef QUIBBO_CONTENT_DIR
#define QUIBBO_CONTENT_DIR "content"
#endif

namespace {

bool WriteScreenshot(engine::RenderDevice& device, const std::string& path) {
  if (path.empty()) return true;
  std::string error;
  if (device.SavePng(path, error)) return true;
  std::fprintf(stderr, "quibbo: the screenshot could not be written: %s\n", error.c_str());
  return false;
}

int RunHeadless(engine::World& world, const quibbo::RunOptions& o, engine::InputScript& script) {
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(o.width, o.height, error);
  if (!device) {
    std::fprintf(stderr, "quibbo: %s\n", error.c_str());
    return 1;
  }
  engine::FrameRenderer renderer(*device);
  device->SetScreenView(engine::LetterboxView(device->outputSize()));
  world.input().SetScreenSize(device->outputSize());
  engine::HeadlessRun run;
  run.frames = o.frames > 0 ? o.frames : 600;
  run.frameSeconds = o.frameTime > 0 ? o.frameTime : 1.f / 60.f;
  run.keepLastPicture = !o.screenshot.empty();
  run.beforeFrame = [&script](engine::World& w) { script.Feed(w.time().frameCount + 1, w.input()); };
  engine::RunHeadless(world, renderer, run);
  return WriteScreenshot(*device, o.screenshot) ? 0 : 1;
}

// A windowed run, one frame at a time: the desktop loops over Step, the browser calls it back
// once per display frame since a page must not block.
struct WindowedLoop {
  engine::World& world;
  const quibbo::RunOptions& o;
  engine::InputScript& script;
  engine::Window& window;
  engine::RenderDevice& device;
  engine::SdlInput input;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  int frame = 0;

  // Plays one frame; false once the run is over, with its exit status in status.
  bool Step(int& status) {
    if (o.frames > 0 && frame >= o.frames) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) window.ToggleFullscreen();
      input.Handle(e, world.input(), window.pixelSize(), window.windowToPixels());
    }
    // Below 4:3 the game keeps a 4:3 view with bars above and below.
    const engine::ScreenView view = engine::LetterboxView(window.pixelSize());
    device.SetScreenView(view);
    input.SetViewOrigin(view.origin);
    world.input().SetScreenSize(view.size);
    const auto now = std::chrono::steady_clock::now();
    const float real = std::chrono::duration<float>(now - last).count();
    last = now;
    script.Feed(world.time().frameCount + 1, world.input());
    world.Step(o.frameTime > 0 ? o.frameTime : real);
    // The back buffer is only defined until it is presented: the last frame is read first.
    if (o.frames > 0 && frame == o.frames - 1 && !WriteScreenshot(device, o.screenshot)) {
      status = 1;
      return false;
    }
    SDL_RenderPresent(window.renderer());
    ++frame;
    return true;
  }
};

int RunWindowed(engine::World& world, const quibbo::RunOptions& o, engine::InputScript& script,
                std::unique_ptr<engine::Window> window) {
  auto device = engine::RenderDevice::ForRenderer(window->renderer(), false);
  engine::FrameRenderer renderer(*device);
  renderer.Attach(world);
  // Real time: loading gives way to the frame; a fixed frame time wants the same frames every run.
  world.scenes().SliceAssetLoading(o.frameTime <= 0);
  WindowedLoop loop{world, o, script, *window, *device, {}};
  int status = 0;
#ifdef __EMSCRIPTEN__
  // Never returns: everything above stays alive on main's stack while the page runs.
  emscripten_set_main_loop_arg([](void* l) { int ignored = 0; static_cast<WindowedLoop*>(l)->Step(ignored); }, &loop, 0, true);
#endif
  while (loop.Step(status)) {
  }
  world.onRender = nullptr;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = quibbo::ParseRunOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "quibbo: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(quibbo::RunOptionsHelp(), stdout);
    return 0;
  }

  // A headless run is for reviews and scripts: it plays into SDL's silent driver unless asked
  // otherwise, so a machine without a sound card stays quiet in its log too.
  if (options->headless && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);

  engine::WorldConfig config;
  config.contentRoot = options->content.empty() ? QUIBBO_CONTENT_DIR : options->content;
  config.settingsPath = options->settings.empty() ? engine::Settings::DefaultPath() : std::filesystem::path(options->settings);
  config.seed = options->seeded ? options->seed
                                : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::World world(config);
  // Opened first, so that the settings the command line sets are in it too.
  if (!options->events.empty() && !world.events().OpenFile(options->events, error)) {
    std::fprintf(stderr, "quibbo: the event log %s\n", error.c_str());
    return 2;
  }
  // The game's shuffles draw from a generator of their own; a seeded run seeds it too, so a
  // recorded session deals the same cards again.
  if (options->seeded) quibbo::Utils::rng().seed(options->seed);
  quibbo::SetUpWorld(world);
  if (!options->language.empty()) world.settings().SetInt("LANGUAGE", options->language == "pa" ? 1 : 0);
  if (!options->group.empty()) quibbo::TracingGameScreen::TAG_TO_LOAD = options->group;
  // SVG art is first rasterised for this screen: 10 world units tall, 100 user units each.
  engine::SvgTexture::SetDefaultScale(static_cast<float>(options->height) / 1000.f);
  world.input().SetScreenSize(engine::LetterboxView({static_cast<float>(options->width), static_cast<float>(options->height)}).size);

  engine::InputScript script;
  if (!options->inputScript.empty()) {
    std::ifstream in(options->inputScript);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !engine::InputScript::Parse(text.str(), script, error)) {
      std::fprintf(stderr, "quibbo: %s: %s\n", options->inputScript.c_str(), in ? error.c_str() : "cannot be read");
      return 2;
    }
  }

  // The window first: without a display that is said at once, before the scene starts its sound.
  std::unique_ptr<engine::Window> window;
  if (!options->headless) {
    window = engine::Window::Open("Quibbo", options->width, options->height, options->fullscreen, error);
    if (!window) {
      std::fprintf(stderr, "quibbo: %s; to run without one: quibbo --headless --scene %s --frames 120 --screenshot out.png\n",
                   error.c_str(), options->scene.c_str());
      return 1;
    }
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas, at the device's pixel ratio: the art is drawn for that height.
    engine::SvgTexture::SetDefaultScale(window->pixelSize().y / 1000.f);
#endif
  }

  if (!world.scenes().LoadSceneNow(options->scene)) {
    std::fprintf(stderr, "quibbo: the scene \"%s\" could not be started\n", options->scene.c_str());
    return 1;
  }

  const int status = options->headless ? RunHeadless(world, *options, script)
                                        : RunWindowed(world, *options, script, std::move(window));
  world.settings().Save();
  return status;
}
